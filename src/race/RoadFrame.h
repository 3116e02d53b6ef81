#pragma once

#include "engine/Math.h"

namespace cs {

// Directions on a road's surface, whatever way up it lies (a loop's top, a wall, a pipe's side):
// `up` is the surface's normal (unit). Where `up` is the sky's (0, 1, 0) each gives exactly what
// the same measure seen from above gives, to the last bit.

// `v` laid along the surface and made unit; +Z where it points straight out of it.
Vec3 alongSurface(Vec3 v, Vec3 up);

// The right of a driver facing `forward` on the surface.
Vec3 rightOnSurface(Vec3 forward, Vec3 up);

// Degrees of `v` about `up` from a reference direction of the surface, turning to the right
// (from +Z towards +X on a level road). Only differences of two such angles on the same surface
// mean anything.
float yawOnSurface(Vec3 v, Vec3 up);

}  // namespace cs
