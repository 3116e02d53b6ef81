/*
 * Rebuilds a smooth motion from poses kept at a fixed interval. A race time becomes a fractional
 * pose index; positions then follow a curve through four neighbouring poses, rotations a blend of
 * the two nearest.
 */
#include "engine/replay/GhostTrack.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

// Catmull-Rom through b and c, with a and d beside them.
Vec3 curve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // At t 0 the sum leaves b and at t 1 it leaves c, so neighbouring stretches meet at the kept
    // positions.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (b * 2.0f + (c - a) * t + (a * 2.0f - b * 5.0f + c * 4.0f - d) * t2 +
            (b * 3.0f - a - c * 3.0f + d) * t3) *
           0.5f;
}

// Normalised linear blend the short way round: close enough to a slerp a tenth of a second apart.
Quat blend(Quat a, Quat b, float t) {
    const float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
    Quat q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
           a.w + (sign * b.w - a.w) * t};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length <= 0) {
        return a;
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

float GhostTrack::lastTime() const {
    // An empty track gives firstTime; size() - 1 would wrap to a huge number there.
    return firstTime + interval * static_cast<float>(poses.empty() ? 0 : poses.size() - 1);
}

GhostPose ghostPoseAt(const GhostTrack& track, float seconds) {
    const std::vector<GhostPose>& poses = track.poses;
    const float at = track.interval > 0 ? (seconds - track.firstTime) / track.interval : 0.0f;
    // Written this way round so that a NaN also lands on the first pose.
    if (!(at > 0)) {
        return poses.front();
    }
    const auto last = static_cast<std::ptrdiff_t>(poses.size()) - 1;
    const auto i = static_cast<std::ptrdiff_t>(std::floor(at));
    if (i >= last) {
        return poses.back();
    }
    const float t = at - static_cast<float>(i);
    // With firstTime 0 and interval 0.1, second 0.25 gives index 2.5: poses 1 to 4 at t 0.5. Near
    // the ends the clamp repeats the first or last pose in place of a neighbour that does not
    // exist.
    const auto pose = [&](std::ptrdiff_t k) {
        return poses[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(k, 0, last))];
    };
    const GhostPose& from = pose(i);
    const GhostPose& to = pose(i + 1);
    return {curve(pose(i - 1).position, from.position, to.position, pose(i + 2).position, t),
            blend(from.rotation, to.rotation, t)};
}

}  // namespace cs
