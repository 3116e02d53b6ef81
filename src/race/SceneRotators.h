#pragma once

#include "engine/Component.h"

namespace cs {

// Spins a nitro pick-up about its own vertical axis, in game time.
class NosRotator : public Behaviour<NosRotator> {
  public:
    using Behaviour::Behaviour;
    static constexpr float degreesPerSecond = 70.0f;

    void Update() override;
};

// Spins its object about its own vertical axis by `speed` degrees every frame, paused or not.
class GarageRotator : public Behaviour<GarageRotator> {
  public:
    using Behaviour::Behaviour;
    float speed = 0.0f;

    void Update() override;
};

}  // namespace cs
