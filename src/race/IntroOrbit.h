#pragma once

#include "engine/Component.h"

namespace cs {

// The level intro's camera pivot: it moves onto the level's spawn point when the race starts
// and turns about it, so the camera on its arm circles the start from above.
class IntroOrbit : public Behaviour<IntroOrbit> {
  public:
    using Behaviour::Behaviour;
    static constexpr float degreesPerSecond = 20.0f;

    void Start() override;
    void Update() override;
};

}  // namespace cs
