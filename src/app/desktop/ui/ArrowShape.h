#pragma once

#include <array>

#include "app/desktop/ui/CanvasLayout.h"
#include "engine/Math.h"

namespace cs {

// An arrow (a head on a shaft) in the circle inscribed in `box`, in window pixels (y down):
// pointing up, turned `degrees` clockwise about the box's centre. Its corners go round it from
// the tip; the whole arrow is seen from `centre`, so a fan about it fills it.
struct ArrowShape {
    Vec2 centre;
    std::array<Vec2, 7> corners;
};
ArrowShape arrowShape(const CanvasRect& box, float degrees);

}  // namespace cs
