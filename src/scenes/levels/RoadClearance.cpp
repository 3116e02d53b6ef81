/*
 * Measures a point against each span between neighbouring nodes, in x and z only, and keeps the
 * smallest distance less half the road's width.
 */
#include "scenes/levels/RoadClearance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cs {

float RoadClearance::at(Vec3 point) const {
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
        const Vec3 a = nodes_[i - 1].position;
        const Vec3 b = nodes_[i].position;
        const float ex = b.x - a.x, ez = b.z - a.z;
        const float px = point.x - a.x, pz = point.z - a.z;
        const float span = ex * ex + ez * ez;
        // Clamping keeps the nearest point on the span; two nodes at one spot give 0, not a
        // division by zero.
        const float t = span > 0.0f ? std::clamp((px * ex + pz * ez) / span, 0.0f, 1.0f) : 0.0f;
        const float dx = px - ex * t, dz = pz - ez * t;
        best = std::min(best, std::sqrt(dx * dx + dz * dz) - 0.5f * nodes_[i].width);
    }
    return best;
}

}  // namespace cs
