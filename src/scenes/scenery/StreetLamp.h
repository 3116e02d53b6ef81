#pragma once

#include "engine/Math.h"
#include "scenes/scenery/LowPolyMesh.h"

namespace cs {

inline constexpr float kLampHeight = 7.0f;

// A street lamp standing on `base`, its arm reaching over `toStreet` (a unit along the ground),
// its head's glass lit after dark.
void addStreetLamp(LowPolyMesh& out, Vec3 base, Vec3 toStreet);

}  // namespace cs
