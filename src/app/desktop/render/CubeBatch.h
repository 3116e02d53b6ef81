#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstddef>

#include "app/desktop/render/CubeDrawList.h"

namespace cs {

// The frame's cubes on the graphics card: one unit cube, and an instance buffer of the draw
// list's cubes drawn a group at a time, each group one instanced draw.
class CubeBatch {
  public:
    enum class Group { Solid, Mirrored, SeeThrough };

    CubeBatch();
    ~CubeBatch();
    CubeBatch(const CubeBatch&) = delete;
    CubeBatch& operator=(const CubeBatch&) = delete;

    // Sends the list's cubes; the buffer grows when they do not fit, else is written over.
    void upload(const CubeDrawList& list);
    void draw(Group group) const;

  private:
    void place(std::size_t group, std::span<const CubeInstance> cubes, std::size_t first);
    void pointInstancesAt(std::size_t first) const;

    GLuint array_ = 0;
    GLuint cubeBuffer_ = 0;
    GLuint instanceBuffer_ = 0;
    std::size_t capacity_ = 0;  // in cubes
    std::array<std::size_t, 3> first_{};
    std::array<std::size_t, 3> count_{};
};

}  // namespace cs
