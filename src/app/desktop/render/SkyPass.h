#pragma once

#include <epoxy/gl.h>

#include "app/desktop/render/GlProgram.h"
#include "app/desktop/render/SkyColours.h"

namespace cs {

// The sky's gradient with its sun or moon (and stars at night) on the far plane, drawn after the
// solid world with the depth test: only the pixels nothing covers are shaded.
class SkyPass {
  public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void draw(const SkyColours& sky, const Mat4& inverseViewProjection);

  private:
    GlProgram program_;
    GLint inverseViewProjection_, zenith_, horizon_, towardSun_, disc_, stars_;
    GLuint array_ = 0;
};

}  // namespace cs
