#pragma once

#include <array>

#include "engine/Component.h"
#include "race/NoviceControl.h"

namespace cs {

// A first-time player at the keys of the car it sits on: it sees the road a reaction time late
// and presses the driving keys as a person would (the Vertical and Horizontal axes the keyboard
// sets, each -1, 0 or 1), never the autopilot's plan.
class NoviceDriver : public Behaviour<NoviceDriver> {
  public:
    using Behaviour::Behaviour;

    void Update() override;
    void OnDisable() override;

    // Scales the speeds it aims for: 1 at first, less when it tries again after a failure.
    double caution = 1.0;

  private:
    static constexpr std::size_t kSeen = kNoviceReactionFrames + kNoviceTurnSeenOver + 1;

    std::array<NoviceView, kSeen> seen_{};
    std::size_t count_ = 0;  // sights taken
    double steerDebt_ = 0;
};

}  // namespace cs
