#pragma once

#include "engine/Component.h"

namespace cs {

// On a race car model: paints it with the chosen car's stored paint each time it is enabled.
class CarColorChanger : public Behaviour<CarColorChanger> {
  public:
    using Behaviour::Behaviour;

    int matNumber = 0;  // the slot of this object's renderer that carries the paint

    void OnEnable() override { MaterialColor_Changer(); }
    void MaterialColor_Changer();
};

}  // namespace cs
