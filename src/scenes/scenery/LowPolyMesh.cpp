/*
 * Builds flat-shaded solids by reducing each one to triangles and quads. Those two take a single
 * normal from the winding of their first three corners and add fresh vertices to the referenced
 * mesh, so box, prism and rock must list their corners counter-clockwise from outside. The mesh
 * has to outlive the writer, and calls simply append to it.
 */
#include "scenes/scenery/LowPolyMesh.h"

#include <array>
#include <cmath>

namespace cs {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// A face without area has no direction; it gets +Y rather than a division by zero.
Vec3 unit(Vec3 v) {
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : Vec3{0, 1, 0};
}

// Positive degrees swing +Z towards +X: at 90, {0, 0, 1} becomes {1, 0, 0}.
Vec3 turned(Vec3 v, float degrees) {
    const float c = std::cos(degrees * kDegreesToRadians);
    const float s = std::sin(degrees * kDegreesToRadians);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

}  // namespace

void LowPolyMesh::triangle(Vec3 a, Vec3 b, Vec3 c, Color colour) {
    const Vec3 normal = unit(cross(b - a, c - a));
    const std::uint32_t first = mesh_.addVertex(a, normal, colour);
    mesh_.addVertex(b, normal, colour);
    mesh_.addVertex(c, normal, colour);
    mesh_.addTriangle(first, first + 1, first + 2);
}

// The normal comes from a, b and c, and the split runs from a to c, so d must lie in their plane
// and the outline must be convex.
void LowPolyMesh::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color colour) {
    const Vec3 normal = unit(cross(b - a, c - a));
    const std::uint32_t first = mesh_.addVertex(a, normal, colour);
    mesh_.addVertex(b, normal, colour);
    mesh_.addVertex(c, normal, colour);
    mesh_.addVertex(d, normal, colour);
    mesh_.addTriangle(first, first + 1, first + 2);
    mesh_.addTriangle(first, first + 2, first + 3);
}

// `base` is the centre of the footprint, hence the halves. No underside is made, so a raised box
// is open from below.
void LowPolyMesh::box(Vec3 base, Vec3 size, float heading, Color sides, Color top) {
    const Vec3 x = turned({size.x * 0.5f, 0, 0}, heading);
    const Vec3 z = turned({0, 0, size.z * 0.5f}, heading);
    const Vec3 up{0, size.y, 0};
    // The bottom corners counter-clockwise seen from above.
    const std::array<Vec3, 4> low{base - x - z, base - x + z, base + x + z, base + x - z};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 a = low[i];
        const Vec3 b = low[(i + 1) % 4];
        quad(a, b, b + up, a + up, sides);
    }
    quad(low[0] + up, low[1] + up, low[2] + up, low[3] + up, top);
}

void LowPolyMesh::prism(Vec3 base, float bottom, float top, float height, int sides, float turn,
                        Color colour, bool closedBelow) {
    const Vec3 apex = base + Vec3{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        // The first corner lies at `turn`, so four sides at 45 degrees have their faces square to
        // the axes.
        const float a0 = turn + 360.0f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = turn + 360.0f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 r0 = turned({0, 0, 1}, a0);
        const Vec3 r1 = turned({0, 0, 1}, a1);
        if (top <= 0.0f) {
            triangle(base + r0 * bottom, base + r1 * bottom, apex, colour);
        } else {
            // `bottom` must be above zero here: otherwise a and b coincide, the cross product
            // vanishes and the normal falls back to +Y.
            quad(base + r0 * bottom, base + r1 * bottom, apex + r1 * top, apex + r0 * top, colour);
            triangle(apex + r0 * top, apex + r1 * top, apex, colour);
        }
        if (closedBelow) {
            triangle(base + r1 * bottom, base + r0 * bottom, base, colour);
        }
    }
}

void LowPolyMesh::rock(Vec3 centre, Vec3 size, const float (&jitter)[6], Color colour) {
    const auto corner = [&](int i, Vec3 direction) {
        // `size` holds distances from the centre, not full widths; a jitter of -1 to 1 scales a
        // corner by 0.7 to 1.3.
        const float push = 1.0f + 0.3f * jitter[i];
        return centre + direction * size * push;
    };
    const Vec3 top = corner(0, {0, 1, 0});
    const Vec3 bottom = corner(1, {0, -0.4f, 0});
    const std::array<Vec3, 4> ring{corner(2, {1, 0, 0}), corner(3, {0, 0, -1}),
                                   corner(4, {-1, 0, 0}), corner(5, {0, 0, 1})};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 a = ring[i];
        const Vec3 b = ring[(i + 1) % 4];
        triangle(a, b, top, colour);
        // Swapping a and b keeps the lower faces turned outward.
        triangle(b, a, bottom, colour);
    }
}

}  // namespace cs
