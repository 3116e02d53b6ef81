#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace cs {

// FNV-1a 64 over the bits of a car's position, forward and up vectors and speed (m/s): runs
// that end with the same report after different paths tell apart by it.
std::uint64_t endPoseHash(Vec3 position, Vec3 forward, Vec3 up, float speed);

}  // namespace cs
