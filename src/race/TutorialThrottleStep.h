#pragma once

#include "engine/Component.h"

namespace cs {

// On the driven car, after its vehicle controller: the first press of the throttle during the
// tutorial's race step hides the first hint, moves the tutorial on and ends the slow motion.
class TutorialThrottleStep : public Behaviour<TutorialThrottleStep> {
  public:
    using Behaviour::Behaviour;
    void Update() override;
};

}  // namespace cs
