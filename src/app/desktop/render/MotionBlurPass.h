#pragma once

#include <epoxy/gl.h>

#include "app/desktop/render/GlProgram.h"
#include "app/desktop/render/MotionBlurSettings.h"
#include "app/desktop/render/SceneTarget.h"

namespace cs {

// The camera's motion blur as two full-screen draws: pass 0 smears the world's picture along
// each pixel's motion since the frame before (reprojected through its depth) into a small
// image; pass 1 lays that image over the sharp picture where the motion is large enough.
class MotionBlurPass {
  public:
    MotionBlurPass();
    ~MotionBlurPass();
    MotionBlurPass(const MotionBlurPass&) = delete;
    MotionBlurPass& operator=(const MotionBlurPass&) = delete;

    // Draws the blurred `world` into the window's picture of width × height.
    void apply(const SceneTarget& world, const MotionBlurSettings& settings, int width, int height);

  private:
    bool blur(const SceneTarget& world, const MotionBlurSettings& settings);
    void composite(const SceneTarget& world, bool blurred, int width, int height);

    GlProgram blurProgram_;
    GlProgram compositeProgram_;
    SceneTarget blurred_{false};
    GLuint screenArray_ = 0;
};

}  // namespace cs
