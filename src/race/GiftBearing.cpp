#include "race/GiftBearing.h"

#include <cmath>
#include <numbers>

namespace cs {

float giftScreenAngle(Vec3 carPosition, Vec3 carForward, Vec3 giftPosition) {
    const float toX = giftPosition.x - carPosition.x;
    const float toZ = giftPosition.z - carPosition.z;
    // Seen from above with +y up, the right of a heading (x, z) is (z, -x).
    const float ahead = toX * carForward.x + toZ * carForward.z;
    const float right = toX * carForward.z - toZ * carForward.x;
    if (ahead == 0.0f && right == 0.0f) {
        return 0.0f;
    }
    return std::atan2(right, ahead) * 180.0f / std::numbers::pi_v<float>;
}

float groundDistance(Vec3 from, Vec3 to) {
    return std::hypot(to.x - from.x, to.z - from.z);
}

}  // namespace cs
