/*
 * Builds flat-shaded triangles, quads and boxes by appending them to the caller's mesh. Boxes
 * become quads and quads become facets, so each vertex goes in through addFacet, which alone
 * settles winding and normal.
 */
#include "vehicle/FacetedMesh.h"

#include <array>

namespace cs {

void addFacet(TriangleMesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Color colour) {
    Vec3 normal = cross(b - a, c - a);
    const float length = normal.length();
    // The cross product's length is twice the triangle's area; leaving here also keeps the
    // division below away from zero.
    if (length < 1e-7f) {
        return;
    }
    normal = normal * (1.0f / length);
    if (dot(normal, outward) < 0.0f) {
        // Exchanging two corners reverses the winding, so the normal is negated with it to keep
        // both facing the same side.
        std::swap(b, c);
        normal = normal * -1.0f;
    }
    const std::uint32_t first = mesh.addVertex(a, normal, colour);
    mesh.addVertex(b, normal, colour);
    mesh.addVertex(c, normal, colour);
    mesh.addTriangle(first, first + 1, first + 2);
}

void addQuad(TriangleMesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Color colour) {
    addFacet(mesh, a, b, c, outward, colour);
    addFacet(mesh, a, c, d, outward, colour);
}

void addBox(TriangleMesh& mesh, Vec3 centre, Vec3 half, Color colour) {
    const auto corner = [&](float sx, float sy, float sz) {
        return centre + Vec3{sx * half.x, sy * half.y, sz * half.z};
    };
    for (const float s : {-1.0f, 1.0f}) {
        addQuad(mesh, corner(s, -1, -1), corner(s, 1, -1), corner(s, 1, 1), corner(s, -1, 1),
                {s, 0, 0}, colour);
        addQuad(mesh, corner(-1, s, -1), corner(1, s, -1), corner(1, s, 1), corner(-1, s, 1),
                {0, s, 0}, colour);
        addQuad(mesh, corner(-1, -1, s), corner(1, -1, s), corner(1, 1, s), corner(-1, 1, s),
                {0, 0, s}, colour);
    }
}

}  // namespace cs
