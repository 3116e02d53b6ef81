#pragma once

#include <array>

#include "app/desktop/ui/CanvasLayout.h"
#include "engine/Math.h"

namespace cs {

// A five-pointed star inscribed in `box`, in window pixels (y down) and point up:
// its ten corners in turn, outer points at even indexes and the notches between them at odd
// ones. `inset` pulls every corner that far in toward the centre (an outline's inner edge).
std::array<Vec2, 10> starCorners(const CanvasRect& box, float inset = 0.0f);

}  // namespace cs
