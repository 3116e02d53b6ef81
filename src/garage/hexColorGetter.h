#pragma once

#include <string>

#include "engine/Color32.h"
#include "engine/Component.h"

namespace cs {

// On a garage car model: on its start, seeds the car's paint with the model's own colour when
// the car has none yet, then paints the model with the stored paint.
class hexColorGetter : public Behaviour<hexColorGetter> {
  public:
    using Behaviour::Behaviour;

    bool displayAlpha = false;
    int matNumber = 0;  // the slot of this object's renderer that carries the paint

    void Start() override;
    std::string ColorToHex(Color32 color) const;
};

}  // namespace cs
