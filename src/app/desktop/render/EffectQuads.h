#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <vector>

#include "app/desktop/render/GlProgram.h"
#include "engine/Math.h"
#include "engine/Rendering.h"

namespace cs {

// The frame's effect quads, gathered in groups, sent to the card once and drawn a group at a
// time. The room for `maxQuads` is made once; quads past it are dropped.
class EffectQuads {
  public:
    enum class Shape { Puff = 0, Streak = 1, Card = 2, Band = 3 };
    enum class Blend { Alpha, Additive };
    struct Group {
        std::size_t first = 0;  // in vertices
        std::size_t count = 0;
        Shape shape = Shape::Puff;
        Blend blend = Blend::Alpha;
    };

    explicit EffectQuads(std::size_t maxQuads);
    ~EffectQuads();
    EffectQuads(const EffectQuads&) = delete;
    EffectQuads& operator=(const EffectQuads&) = delete;

    void clear();
    void begin(Shape shape, Blend blend);
    Group end();
    // A quad from its centre and two half axes; the corners' colours all `colour`.
    void add(Vec3 centre, Vec3 halfU, Vec3 halfV, Color colour);
    // A quad from its four corners (along u: a→b, along v: a→d), each with its colour.
    void addCorners(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colours);
    void upload();
    // Blends over the picture, keeping its alpha (the blur's mask), writing no depth.
    void draw(const Group& group, const Mat4& viewProjection) const;

  private:
    void vertex(Vec3 p, float u, float v, Color c);

    GlProgram program_;
    GLint viewProjection_ = -1;
    GLint shape_ = -1;
    GLuint array_ = 0;
    GLuint buffer_ = 0;
    std::size_t maxVertices_;
    std::vector<float> vertices_;
    Group open_;
};

}  // namespace cs
