#pragma once

#include <array>

#include "app/desktop/window/FrameClock.h"

namespace cs {

// The speeds a replay plays at, as shares of real time.
inline constexpr std::array<float, 5> kReplaySpeeds{0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
inline constexpr int kNormalReplaySpeed = 2;

// How many of the engine's fixed steps a replay owes a shown frame: the real time since the
// last one at the chosen speed, none while paused. The steps themselves never change, so the
// run is the same at any speed.
class ReplayPace {
  public:
    explicit ReplayPace(double stepSeconds) : clock_(stepSeconds) {}

    int stepsOwed(double elapsedSeconds);
    // A speed of kReplaySpeeds by its index; an index outside them is ignored.
    void choose(int speedIndex);
    int speedIndex() const { return speed_; }
    float speed() const { return kReplaySpeeds[static_cast<std::size_t>(speed_)]; }
    void togglePause() { paused_ = !paused_; }
    bool paused() const { return paused_; }

  private:
    FrameClock clock_;
    int speed_ = kNormalReplaySpeed;
    bool paused_ = false;
};

}  // namespace cs
