/*
 * Keeps a strength that kicks raise and steps wear down, and picks a new random offset from it
 * each step.
 */
#include "app/desktop/render/CameraShake.h"

#include <algorithm>

namespace cs {

namespace {

constexpr float kLargest = 0.035f;  // of the screen's half height, at full strength

}  // namespace

void CameraShake::kick(float strength) {
    strength_ = std::max(strength_, std::clamp(strength, 0.0f, 1.0f));
}

void CameraShake::step(float dt, EffectRandom& random) {
    strength_ = std::max(0.0f, strength_ - dt / kDecay);
    // Squared, so the shake dies away softly: at strength 0.5 the reach is 0.035 * 0.25, about
    // 0.009.
    const float reach = kLargest * strength_ * strength_;
    offset_ = {random.between(-reach, reach), random.between(-reach, reach)};
}

Mat4 CameraShake::nudge() const {
    Mat4 m = Mat4::identity();
    // The last column is multiplied by w, so after the divide the shift is the same at every
    // depth.
    m.at(0, 3) = offset_.x;
    m.at(1, 3) = offset_.y;
    return m;
}

}  // namespace cs
