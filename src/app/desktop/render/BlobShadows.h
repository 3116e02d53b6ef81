#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "app/desktop/render/CubeDrawList.h"
#include "app/desktop/render/GlProgram.h"

namespace cs {

class PhysicsWorld;

// The soft dark blob on the ground under each car, drawn over the solid world: on the nearest
// of the cubes below it and the physics world's scenery along its own down (a loop's or a
// pipe's road under a car upside down).
class BlobShadows {
  public:
    BlobShadows();
    ~BlobShadows();
    BlobShadows(const BlobShadows&) = delete;
    BlobShadows& operator=(const BlobShadows&) = delete;

    void draw(const CubeDrawList& list, const Mat4& viewProjection, const PhysicsWorld* scenery);

  private:
    void upload();

    GlProgram program_;
    GLint viewProjection_ = -1;
    GLuint array_ = 0;
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;  // in floats
    std::vector<float> vertices_;
};

}  // namespace cs
