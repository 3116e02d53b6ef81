/*
 * Gathers effect quads as plain triangles in memory, sends them to the card in one go and draws
 * them group by group. A frame clears, wraps each group's quads between begin and end, uploads
 * once, then draws the groups that end returned. A group is only a range of vertices plus its
 * shape and blend, so it is valid until the next clear. One group can be open at a time.
 */
#include "app/desktop/render/EffectQuads.h"

#include "app/desktop/render/EffectShaders.h"

namespace cs {

namespace {

// Three for position, two for the place across the quad and four for colour; vertex and the
// attribute offsets below must agree with this.
constexpr std::size_t kFloatsPerVertex = 9;
constexpr std::size_t kVerticesPerQuad = 6;

}  // namespace

EffectQuads::EffectQuads(std::size_t maxQuads)
    : program_(kEffectVertex, kEffectFragment),
      viewProjection_(program_.uniform("uViewProjection")),
      shape_(program_.uniform("uShape")),
      maxVertices_(maxQuads * kVerticesPerQuad) {
    // Room for the full limit up front, so gathering never reallocates.
    vertices_.reserve(maxVertices_ * kFloatsPerVertex);
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(maxVertices_ * kFloatsPerVertex * sizeof(float)), nullptr,
                 GL_STREAM_DRAW);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

EffectQuads::~EffectQuads() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
}

void EffectQuads::clear() {
    vertices_.clear();
}

void EffectQuads::begin(Shape shape, Blend blend) {
    open_ = {vertices_.size() / kFloatsPerVertex, 0, shape, blend};
}

EffectQuads::Group EffectQuads::end() {
    // The group is what was added since begin: 12 vertices then and 24 now make a count of 12.
    // With nothing added it is 0, and draw skips it.
    open_.count = vertices_.size() / kFloatsPerVertex - open_.first;
    return open_;
}

void EffectQuads::vertex(Vec3 p, float u, float v, Color c) {
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
}

void EffectQuads::add(Vec3 centre, Vec3 halfU, Vec3 halfV, Color colour) {
    // The corners go round the quad in order, as addCorners needs for its two triangles to meet
    // along a diagonal.
    addCorners({centre - halfU - halfV, centre + halfU - halfV, centre + halfU + halfV,
                centre - halfU + halfV},
               {colour, colour, colour, colour});
}

void EffectQuads::addCorners(const std::array<Vec3, 4>& p, const std::array<Color, 4>& c) {
    // Tested for a whole quad, so none is cut in half and the upload cannot outgrow the buffer.
    // With room for 2 quads, 12 vertices, a third would need 18 and is dropped.
    if (vertices_.size() / kFloatsPerVertex + kVerticesPerQuad > maxVertices_) {
        return;
    }
    // Two triangles, 0-1-2 and 0-2-3. The -1 to 1 values are what the fragment shader fades the
    // edges by.
    vertex(p[0], -1, -1, c[0]);
    vertex(p[1], 1, -1, c[1]);
    vertex(p[2], 1, 1, c[2]);
    vertex(p[0], -1, -1, c[0]);
    vertex(p[2], 1, 1, c[2]);
    vertex(p[3], -1, 1, c[3]);
}

void EffectQuads::upload() {
    if (vertices_.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                    vertices_.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void EffectQuads::draw(const Group& group, const Mat4& viewProjection) const {
    if (group.count == 0) {
        return;
    }
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m.data());
    glUniform1i(shape_, static_cast<int>(group.shape));
    glEnable(GL_BLEND);
    if (group.blend == Blend::Additive) {
        // Additive light comes out the same in any order, while the alpha blend below depends on
        // the order its quads were added. In both, the factors zero and one for alpha leave the
        // picture's own alpha alone.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
    glDepthMask(GL_FALSE);
    // A quad's half axes may wind it either way, so both sides must show.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(array_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(group.first), static_cast<GLsizei>(group.count));
    glBindVertexArray(0);
    // Depth writes must come back on, since the mask also stops glClear from clearing the depth
    // buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace cs
