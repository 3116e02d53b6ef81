#pragma once

#include <epoxy/gl.h>

namespace cs {

// An off-screen picture the world is drawn into: a colour texture and, when asked for, a depth
// texture the post-process reads back. Both are sampled with linear (colour) and nearest (depth)
// filtering and clamped at the edges.
class SceneTarget {
  public:
    explicit SceneTarget(bool withDepth);
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Makes the textures this size (nothing to do when they already are) and draws into them;
    // false, drawing into the window instead, when the driver cannot draw into such textures.
    bool bind(int width, int height);

    GLuint framebuffer() const { return framebuffer_; }
    GLuint colour() const { return colour_; }
    GLuint depth() const { return depth_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void allocate();

    bool withDepth_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool complete_ = false;
};

}  // namespace cs
