#pragma once

#include "engine/Math.h"

namespace cs {

// Where a gift box lies as the driver sees it, over the ground (heights left out): the angle
// from the car's heading in degrees, 0 straight ahead, positive to the right, from -180 to 180.
// A car pointing straight up or down, or standing on the box, reads 0.
float giftScreenAngle(Vec3 carPosition, Vec3 carForward, Vec3 giftPosition);

// The distance from the car to the box over the ground, in metres.
float groundDistance(Vec3 from, Vec3 to);

}  // namespace cs
