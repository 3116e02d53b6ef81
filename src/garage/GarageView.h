#pragma once

#include <vector>

#include "engine/ColorPicker.h"
#include "engine/Object.h"

namespace cs {

// What the garage shows, for the paint components to follow (engine.global<GarageView>()).
// The main menu's MainMenuController fills it: `carOnShow` is the car on show (0 to 9), kept up to
// date on every change of car, and entry i of `colorPickerList` is the paint picker of car i.
struct GarageView {
    int carOnShow = 0;
    std::vector<Ref<ColorPicker>> colorPickerList;
};

}  // namespace cs
