/*
 * Keeps one unit cube and a buffer of per-cube data on the graphics card, and draws the cubes with
 * instancing. An upload lays the draw list's three groups end to end in the instance buffer and
 * notes where each begins and how many cubes it holds. A draw then aims the instance attributes at
 * its group's start and issues one call. It shows whatever the last upload sent, so the upload
 * comes first, with an OpenGL context current.
 */
#include "app/desktop/render/CubeBatch.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/desktop/render/MeshShapes.h"

namespace cs {

namespace {

constexpr GLuint kModelAttribute = 2;  // four columns: 2 to 5
constexpr GLuint kColourAttribute = 6;
constexpr GLuint kFlagsAttribute = 7;
constexpr GLsizei kCubeVertices = 36;

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

CubeBatch::CubeBatch() {
    const std::vector<float> cube = unitCubeVertices();
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &cubeBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, cubeBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.size() * sizeof(float)), cube.data(),
                 GL_STATIC_DRAW);
    // Six floats a vertex: three for attribute 0, then three for attribute 1 starting 12 bytes in.
    constexpr GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(3 * sizeof(float)));
    // A divisor of 1 moves these attributes on once per cube instead of once per vertex. Their
    // pointers are left to pointInstancesAt, because they differ from group to group.
    for (GLuint attribute = kModelAttribute; attribute <= kFlagsAttribute; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
}

CubeBatch::~CubeBatch() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &cubeBuffer_);
    glDeleteVertexArrays(1, &array_);
}

void CubeBatch::upload(const CubeDrawList& list) {
    const std::size_t total =
        list.solid().size() + list.mirrored().size() + list.seeThrough().size();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (total > capacity_) {
        // At least doubling keeps reallocations rare: with room for 100, a total of 130 makes 200,
        // and 250 makes 250. The old contents are lost, which does no harm as the groups are all
        // written again below.
        capacity_ = std::max<std::size_t>(total, 2 * capacity_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(CubeInstance)),
                     nullptr, GL_STREAM_DRAW);
    }
    place(0, list.solid(), 0);
    place(1, list.mirrored(), list.solid().size());
    place(2, list.seeThrough(), list.solid().size() + list.mirrored().size());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CubeBatch::place(std::size_t group, std::span<const CubeInstance> cubes, std::size_t first) {
    // Noted even for an empty group, so that draw sees a count of zero and not the last frame's.
    first_[group] = first;
    count_[group] = cubes.size();
    if (!cubes.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(CubeInstance)),
                        static_cast<GLsizeiptr>(cubes.size_bytes()), cubes.data());
    }
}

void CubeBatch::draw(Group group) const {
    // The order of Group must match the numbers upload gives to place: 0 solid, 1 mirrored, 2
    // see-through.
    const auto index = static_cast<std::size_t>(group);
    if (count_[index] == 0) {
        return;
    }
    glBindVertexArray(array_);
    // Must follow the bind above, since attribute pointers are stored in the bound vertex array.
    pointInstancesAt(first_[index]);
    glDrawArraysInstanced(GL_TRIANGLES, 0, kCubeVertices, static_cast<GLsizei>(count_[index]));
    glBindVertexArray(0);
}

// OpenGL 3.3 has no base instance: the group's first cube is where the attributes start.
void CubeBatch::pointInstancesAt(std::size_t first) const {
    constexpr auto stride = static_cast<GLsizei>(sizeof(CubeInstance));
    const std::size_t base = first * sizeof(CubeInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint c = 0; c < 4; ++c) {
        glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                              byteOffset(base + c * 4 * sizeof(float)));
    }
    glVertexAttribPointer(kColourAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(base + offsetof(CubeInstance, colour)));
    // One four-float attribute takes in lamps, depth, mirrored and car together, so these must
    // stay adjacent and in this order.
    glVertexAttribPointer(kFlagsAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(base + offsetof(CubeInstance, lamps)));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace cs
