#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Rendering.h"

namespace cs {

// A mesh of triangles in its object's space: a colour at every vertex, and for every triangle
// the hold of its surface, the acceleration (m/s²) with which a vehicle on it is pulled into it
// (0 for plain road). A MeshRenderer draws it and a MeshCollider collides with it; both share
// one resource, which is made once and then left as it is.
struct TriangleMesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colours;
    std::vector<std::uint32_t> indices;  // three a triangle, counter-clockwise seen from its front
    std::vector<float> holds;            // one a triangle
    // Drawn from both sides (the inside of a pipe, a road seen from below).
    bool doubleSided = false;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    std::uint32_t addVertex(Vec3 position, Vec3 normal, Color colour);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, float hold = 0);
    // 0 for a triangle the mesh does not have.
    float holdAt(int triangle) const;
};

}  // namespace cs
