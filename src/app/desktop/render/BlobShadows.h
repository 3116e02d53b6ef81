#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "app/desktop/render/CubeDrawList.h"
#include "app/desktop/render/GlProgram.h"

namespace cs {

// The soft dark blob on the ground under each car, drawn over the solid world.
class BlobShadows {
  public:
    BlobShadows();
    ~BlobShadows();
    BlobShadows(const BlobShadows&) = delete;
    BlobShadows& operator=(const BlobShadows&) = delete;

    void draw(const CubeDrawList& list, const Mat4& viewProjection);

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
