/*
 * Places a camera on a sampled road once per late update and turns it to the followed car. The
 * follower's sample index gives the road piece, and the piece's kind chooses between a fixed view
 * from the side and a trailing view along the samples. Both views read the shared samples without
 * changing them, and lookRotation turns the line from eye to car into the final rotation.
 */
#include "scenes/roads/RoadYardCamera.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

constexpr float kSideDistance = 48.0f;

Vec3 unit(Vec3 v) {
    const float length = v.length();
    return length > 1e-6f ? v * (1.0f / length) : Vec3{0, 0, 1};
}

}  // namespace

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = unit(forward);
    // When `forward` is parallel to `up` this cross product is zero and unit() gives +Z, which for
    // a vertical view is still square to z, so the frame stays valid.
    const Vec3 x = unit(cross(up, z));
    const Vec3 y = cross(z, x);
    // The rotation matrix with columns x, y, z, as a quaternion.
    const float trace = x.x + y.y + z.z;
    Quat q;
    // The branch follows the largest term so that s, the divisor, stays well away from zero; a
    // half turn has a trace of -1 and would divide by zero here.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (x.x > y.y && x.x > z.z) {
        const float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2;
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        const float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2;
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        const float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return q;
}

// Level with the middle of the piece, off to its left.
Vec3 RoadYardCamera::sideView(int piece) const {
    Vec3 sum{};
    int count = 0;
    const RoadSample* first = nullptr;
    for (const RoadSample& sample : *road) {
        if (sample.piece == piece) {
            first = first != nullptr ? first : &sample;
            sum = sum + sample.position;
            ++count;
        }
    }
    const Vec3 middle = sum * (1.0f / static_cast<float>(std::max(count, 1)));
    const Vec3 left = first != nullptr ? first->right * -1.0f : Vec3{-1, 0, 0};
    return middle + left * kSideDistance + Vec3{0, 4, 0};
}

Vec3 RoadYardCamera::chaseView(std::size_t sample) const {
    const std::vector<RoadSample>& samples = *road;
    std::size_t back = sample;
    // Near the start the walk stops at sample 0, so the camera may be closer than `behind`.
    while (back > 0 && samples[sample].distance - samples[back].distance < behind) {
        --back;
    }
    // Off the road's surface, whichever way it faces, and a little above.
    return samples[back].position + samples[back].up * above + Vec3{0, 1.5f, 0};
}

void RoadYardCamera::LateUpdate() {
    if (!follower || !road || road->empty()) {
        return;
    }
    const std::size_t sample = std::min(follower->sampleIndex(), road->size() - 1);
    const int piece = (*road)[sample].piece;
    // A negative piece becomes a huge index in the cast, so it also falls back to Straight.
    const PieceKind kind = static_cast<std::size_t>(piece) < pieces.size()
                               ? pieces[static_cast<std::size_t>(piece)]
                               : PieceKind::Straight;
    const bool beside = kind == PieceKind::Loop || kind == PieceKind::Jump;
    const Vec3 eye = beside ? sideView(piece) : chaseView(sample);
    const Vec3 car = follower->transform().position();
    transform().setPosition(eye);
    transform().setRotation(lookRotation(car - eye, {0, 1, 0}));
}

}  // namespace cs
