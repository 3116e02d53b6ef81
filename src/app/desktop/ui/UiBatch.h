#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "app/desktop/render/GlProgram.h"
#include "app/desktop/text/FontAtlas.h"
#include "app/desktop/ui/CanvasLayout.h"
#include "engine/Rendering.h"

namespace cs {

// Draws the interface in window pixels (y down): rounded rectangles with soft edges and glyphs
// from a font atlas, batched until the atlas changes or the frame ends.
class UiBatch {
  public:
    UiBatch();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    void begin(int windowWidth, int windowHeight);
    // `rect` in window pixels, its corners rounded by `radius` pixels.
    void roundedRect(const CanvasRect& rect, float radius, Color color);
    // A filled polygon that is convex or star-shaped about `centre`, corners in window pixels.
    void fan(Vec2 centre, const Vec2* corners, std::size_t count, Color color);
    void glyphs(GLuint texture, const std::vector<GlyphQuad>& quads, Color color);
    // What follows is drawn only inside `rect` (window pixels), or everywhere after `unclip`.
    void clip(const CanvasRect& rect);
    void unclip();
    void end();

  private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float localX, localY, halfWidth, halfHeight, radius, textured;
    };
    void quad(const Vertex& topLeft, const Vertex& bottomRight);
    void useTexture(GLuint texture);
    void flush();

    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    GLuint texture_ = 0;
    std::vector<Vertex> vertices_;
    int windowHeight_ = 0;
};

}  // namespace cs
