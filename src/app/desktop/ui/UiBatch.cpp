/*
 * Collects coloured triangles in window pixels and sends them to OpenGL in batches. Rectangles,
 * fans and glyphs share one vertex layout and one shader, with a flag in the vertex telling glyphs
 * from shapes, so they mix in one list and later ones cover earlier ones. The list goes out when
 * another glyph texture is needed, when the clip changes and at `end`. Drawing calls belong
 * between `begin`, which sets up the GL state, and `end`.
 */
#include "app/desktop/ui/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace cs {

namespace {

// Pixel y 0 becomes +1 and y `uWindow.y` becomes -1, since clip space points up and window pixels
// down.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec2 aRadiusTextured;
uniform vec2 uWindow;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec2 vRadiusTextured;
void main() {
    vec2 ndc = vec2(aPositionUv.x / uWindow.x * 2.0 - 1.0, 1.0 - aPositionUv.y / uWindow.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
    vUv = aPositionUv.zw;
    vColor = aColor;
    vShape = aShape;
    vRadiusTextured = aRadiusTextured;
}
)";

// Glyphs take their coverage from the atlas's red channel. Other shapes use the signed distance to
// the rounded edge, in pixels: 0.5 inside gives full colour, on the edge half, 0.5 outside
// nothing.
const char* const kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec2 vRadiusTextured;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    if (vRadiusTextured.y > 0.5) {
        fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
        return;
    }
    float radius = vRadiusTextured.x;
    vec2 q = abs(vShape.xy) - vShape.zw + vec2(radius);
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - distance, 0.0, 1.0));
}
)";

// The pointer is recorded against the buffer bound to GL_ARRAY_BUFFER at this moment, so the
// constructor binds that and the vertex array first.
void attribute(GLuint index, int count, std::size_t offset, std::size_t stride) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

UiBatch::UiBatch() : program_(kVertexShader, kFragmentShader) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr std::size_t stride = sizeof(Vertex);
    attribute(0, 4, offsetof(Vertex, x), stride);
    attribute(1, 4, offsetof(Vertex, r), stride);
    attribute(2, 4, offsetof(Vertex, localX), stride);
    attribute(3, 2, offsetof(Vertex, radius), stride);
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void UiBatch::begin(int windowWidth, int windowHeight) {
    vertices_.clear();
    texture_ = 0;
    windowHeight_ = windowHeight;
    program_.use();
    program_.set("uWindow",
                 Vec2{static_cast<float>(windowWidth), static_cast<float>(windowHeight)});
    program_.set("uAtlas", 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The alpha channel adds up as coverage, a + d * (1 - a), instead of having the source alpha
    // multiplied by itself.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiBatch::roundedRect(const CanvasRect& rect, float radius, Color color) {
    // Half a pixel of margin all round leaves room for the soft edge.
    const float hw = rect.width / 2;
    const float hh = rect.height / 2;
    const float m = 0.5f;
    // Local coordinates run past the half sizes by the margin: a rectangle 20 wide spans -10.5 to
    // 10.5 while `hw` stays 10, so the fade ends at the quad's border.
    const Vertex topLeft{rect.x - m, rect.y - m, 0,       0,  color.r, color.g, color.b,
                         color.a,    -hw - m,    -hh - m, hw, hh,      radius,  0};
    const Vertex bottomRight{rect.x + rect.width + m,
                             rect.y + rect.height + m,
                             0,
                             0,
                             color.r,
                             color.g,
                             color.b,
                             color.a,
                             hw + m,
                             hh + m,
                             hw,
                             hh,
                             radius,
                             0};
    quad(topLeft, bottomRight);
}

// Each vertex says it lies deep inside a huge rectangle, so the shader fills the whole triangle.
void UiBatch::fan(Vec2 centre, const Vec2* corners, std::size_t count, Color color) {
    // At local 0 with radius 0 the shader's distance is -1e6, so alpha is not reduced and a fan's
    // edges get no softening.
    constexpr float kInside = 1e6f;
    const auto vertex = [&](Vec2 p) {
        return Vertex{p.x,     p.y, 0, 0,       color.r, color.g, color.b,
                      color.a, 0,   0, kInside, kInside, 0,       0};
    };
    for (std::size_t i = 0; i < count; ++i) {
        vertices_.insert(vertices_.end(),
                         {vertex(centre), vertex(corners[i]), vertex(corners[(i + 1) % count])});
    }
}

// Waiting shapes go out first, as the scissor acts on draw calls and not on queued vertices.
// OpenGL counts from the bottom: in a window 600 high, a rectangle from y 100 to 150 gets a
// scissor y of 450.
void UiBatch::clip(const CanvasRect& rect) {
    flush();
    glEnable(GL_SCISSOR_TEST);
    const auto pixel = [](float v) { return static_cast<GLint>(std::lround(v)); };
    const GLint left = pixel(rect.x);
    const GLint top = pixel(rect.y);
    const GLint right = pixel(rect.x + rect.width);
    const GLint bottom = pixel(rect.y + rect.height);
    glScissor(left, windowHeight_ - bottom, std::max(0, right - left), std::max(0, bottom - top));
}

void UiBatch::unclip() {
    flush();
    glDisable(GL_SCISSOR_TEST);
}

void UiBatch::end() {
    unclip();
}

void UiBatch::glyphs(GLuint texture, const std::vector<GlyphQuad>& quads, Color color) {
    useTexture(texture);
    for (const GlyphQuad& g : quads) {
        quad({g.x0, g.y0, g.s0, g.t0, color.r, color.g, color.b, color.a, 0, 0, 0, 0, 0, 1},
             {g.x1, g.y1, g.s1, g.t1, color.r, color.g, color.b, color.a, 0, 0, 0, 0, 0, 1});
    }
}

// Colour, half sizes and radius of the two other corners are copied from `topLeft`, so both
// arguments must carry the same ones.
void UiBatch::quad(const Vertex& topLeft, const Vertex& bottomRight) {
    Vertex topRight = topLeft;
    topRight.x = bottomRight.x;
    topRight.u = bottomRight.u;
    topRight.localX = bottomRight.localX;
    Vertex bottomLeft = topLeft;
    bottomLeft.y = bottomRight.y;
    bottomLeft.v = bottomRight.v;
    bottomLeft.localY = bottomRight.localY;
    vertices_.insert(vertices_.end(),
                     {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

// Rectangles and fans don't come through here: they use no texture, and so can join glyphs of
// whichever atlas is current.
void UiBatch::useTexture(GLuint texture) {
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
}

void UiBatch::flush() {
    if (vertices_.empty()) {
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace cs
