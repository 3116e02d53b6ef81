#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace cs {

// Keeps the nitro flame ("NosPartical") at the tail of the car tagged "Player", turned with
// it, so the booster's particles stream out behind the car while they are shown.
class NitroFlame : public Behaviour<NitroFlame> {
  public:
    using Behaviour::Behaviour;
    float tailDistance = 2.2f;  // from the car's centre back to its rear bumper
    float tailHeight = -0.1f;

    void LateUpdate() override;

  private:
    Ref<GameObject> car_;
};

}  // namespace cs
