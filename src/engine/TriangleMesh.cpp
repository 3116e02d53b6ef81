/*
 * Builds a mesh by appending to parallel arrays, so a vertex or triangle is known by its place in
 * them.
 */
#include "engine/TriangleMesh.h"

namespace cs {

std::uint32_t TriangleMesh::addVertex(Vec3 position, Vec3 normal, Color colour) {
    positions.push_back(position);
    normals.push_back(normal);
    colours.push_back(colour);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

// Stores the vertex numbers unchecked; one hold for three indices keeps holds[t] matched to
// triangle t.
void TriangleMesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, float hold) {
    indices.insert(indices.end(), {a, b, c});
    holds.push_back(hold);
}

float TriangleMesh::holdAt(int triangle) const {
    if (triangle < 0 || static_cast<std::size_t>(triangle) >= holds.size()) {
        return 0;
    }
    return holds[static_cast<std::size_t>(triangle)];
}

}  // namespace cs
