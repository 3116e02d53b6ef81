#pragma once

#include <epoxy/gl.h>

#include "app/desktop/render/GlProgram.h"
#include "app/desktop/render/MotionBlurSettings.h"
#include "app/desktop/render/SceneTarget.h"

namespace cs {

// The camera's motion blur as two full-screen draws: pass 0 smears the world's picture along
// each pixel's motion since the frame before (reprojected through its depth) into a small
// image; pass 1 lays that image over the sharp picture, scaled to the window, where the motion
// is over a pixel. The world's alpha is the mask: where it is 0 (the player's car) the picture
// stays sharp, and the smear takes nothing from there.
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
    struct BlurUniforms {
        GLint source, depth, currentToPrevious, distance, sourceSize;
    } blurUniforms_;
    struct CompositeUniforms {
        GLint source, blurTex, blurred;
    } compositeUniforms_;
    SceneTarget blurred_{false};
    GLuint screenArray_ = 0;
};

}  // namespace cs
