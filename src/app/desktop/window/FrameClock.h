#pragma once

#include <cstdint>

namespace cs {

// How many fixed engine steps the real time since the last frame owes. A long stall (a dragged
// window, a breakpoint) owes at most a quarter second, so the game does not race to catch up.
class FrameClock {
  public:
    explicit FrameClock(double stepSeconds) : step_(stepSeconds), owed_(stepSeconds) {}

    int stepsOwed(double elapsedSeconds);

  private:
    double step_;
    double owed_;
};

}  // namespace cs
