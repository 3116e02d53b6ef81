#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace cs {

class CarTouchInput;

// Shows the on-screen steering controls that the steering switches use: the wheel when wheel
// steering is on, the arrow buttons when both switches are off, neither in tilt mode. Arrows
// hidden while held let go, so the car does not keep turning.
class SteeringControlsView : public Behaviour<SteeringControlsView> {
  public:
    using Behaviour::Behaviour;

    Ref<GameObject> wheel;
    Ref<GameObject> left;
    Ref<GameObject> right;

    void Update() override;
};

}  // namespace cs
