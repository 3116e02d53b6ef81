#pragma once

#include "app/desktop/ui/CanvasLayout.h"
#include "engine/Hsv.h"  // the colours of the square and the strip
#include "engine/Rendering.h"

namespace cs {

// A colour picker's rectangle as the player sees it, in canvas points (y up): the square of
// saturation (across) and brightness (up) above the hue strip.
struct PickerParts {
    CanvasRect square;
    CanvasRect hueStrip;
};

PickerParts pickerParts(const CanvasRect& box);

// Where `point` lies across and up `rect`, each clamped to 0..1.
Vec2 fractionIn(const CanvasRect& rect, Vec2 point);

}  // namespace cs
