#pragma once

#include "engine/Component.h"

namespace cs {

// Sets off along the world's +Z and speeds up until it moves a unit every frame.
class Runner : public Behaviour<Runner> {
  public:
    using Behaviour::Behaviour;
    float speed = 0.01f;        // units per frame
    float acceleration = 1.0f;  // added to `speed` per second, until it reaches 1

    void Update() override;
};

}  // namespace cs
