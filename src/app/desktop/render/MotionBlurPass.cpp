/*
 * Draws a finished world picture to the window with motion blur, in two draws that share one
 * vertex shader and one empty vertex array. apply sets the common state, blur writes smeared
 * colour with its weight in alpha, and composite mixes by that weight times the world's own alpha.
 * The result of blur travels on to the second shader, so a picture still appears when the blur
 * image cannot be bound. An OpenGL context must be current from construction to destruction.
 */
#include "app/desktop/render/MotionBlurPass.h"

namespace cs {

namespace {

// Builds one triangle from the vertex number alone: 0, 1 and 2 give vUv (0,0), (2,0) and (0,2),
// hence corners (-1,-1), (3,-1) and (-1,3). It covers the whole screen, and vUv runs from 0 to 1
// over the visible part.
const char* const kScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vUv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pass 0. The motion is that of a still world seen from the moving camera; it is capped so a
// cut to another view does not smear the whole picture. Alpha says how much the pixel moved;
// the taps are weighed by the mask, so that the car's colour does not smear over its
// surroundings.
const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uDepth;
uniform mat4 uCurrentToPrevious;
uniform float uDistance;
uniform vec2 uSourceSize;
out vec4 fragColor;
const int kTaps = 8;
const float kLongest = 0.06;
void main() {
    float depth = texture(uDepth, vUv).r;
    vec4 before = uCurrentToPrevious * vec4(vUv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    vec2 motion = vec2(0.0);
    if (before.w > 1e-6) {
        motion = (vUv - (before.xy / before.w * 0.5 + 0.5)) * uDistance;
    }
    float span = length(motion);
    if (span > kLongest) {
        motion *= kLongest / span;
    }
    vec4 centre = texture(uSource, vUv);
    float pixels = length(motion * uSourceSize);
    if (pixels <= 1.0) {
        fragColor = vec4(centre.rgb, 0.0);
        return;
    }
    vec3 sum = vec3(0.0);
    float weight = 0.0;
    for (int i = 0; i < kTaps; ++i) {
        vec4 tap = texture(uSource, vUv - motion * (float(i) / float(kTaps - 1) - 0.5));
        sum += tap.rgb * tap.a;
        weight += tap.a;
    }
    vec3 smeared = weight > 0.0 ? sum / weight : centre.rgb;
    fragColor = vec4(smeared, clamp((pixels - 1.0) / 3.0, 0.0, 1.0));
}
)";

// Pass 1.
const char* const kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uBlurTex;
uniform int uBlurred;
out vec4 fragColor;
void main() {
    vec4 sharp = texture(uSource, vUv);
    vec4 smeared = uBlurred != 0 ? texture(uBlurTex, vUv) : vec4(0.0);
    float amount = smeared.a * sharp.a;
    fragColor = vec4(amount > 0.0 ? mix(sharp.rgb, smeared.rgb, amount) : sharp.rgb, 1.0);
}
)";

// Leaves `unit` as the active texture unit, which is why apply clears unit 1 first and ends on
// unit 0.
void bindTexture(int unit, GLuint texture) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

// The locations are read from the linked programs, so both programs have to stay declared before
// the uniform structs: members are initialised in the order of declaration.
MotionBlurPass::MotionBlurPass()
    : blurProgram_(kScreenVertex, kBlurFragment),
      compositeProgram_(kScreenVertex, kCompositeFragment),
      blurUniforms_{blurProgram_.uniform("uSource"), blurProgram_.uniform("uDepth"),
                    blurProgram_.uniform("uCurrentToPrevious"), blurProgram_.uniform("uDistance"),
                    blurProgram_.uniform("uSourceSize")},
      compositeUniforms_{compositeProgram_.uniform("uSource"),
                         compositeProgram_.uniform("uBlurTex"),
                         compositeProgram_.uniform("uBlurred")} {
    // The core profile refuses to draw without a vertex array bound, even though this one has no
    // attributes.
    glGenVertexArrays(1, &screenArray_);
}

MotionBlurPass::~MotionBlurPass() {
    glDeleteVertexArrays(1, &screenArray_);
}

void MotionBlurPass::apply(const SceneTarget& world, const MotionBlurSettings& settings, int width,
                           int height) {
    glDisable(GL_DEPTH_TEST);
    // The blur pass stores a weight in alpha, not an opacity, so blending must be off for it to
    // arrive unchanged. Depth testing and blending are both still off when apply returns.
    glDisable(GL_BLEND);
    glBindVertexArray(screenArray_);
    const bool blurred = blur(world, settings);
    composite(world, blurred, width, height);
    bindTexture(1, 0);
    bindTexture(0, 0);
    glBindVertexArray(0);
}

bool MotionBlurPass::blur(const SceneTarget& world, const MotionBlurSettings& settings) {
    if (!blurred_.bind(settings.width, settings.height)) {
        // composite then sets uBlurred to 0, which makes the smeared alpha 0 and shows the sharp
        // picture alone.
        return false;
    }
    blurProgram_.use();
    bindTexture(0, world.colour());
    bindTexture(1, world.depth());
    glUniform1i(blurUniforms_.source, 0);
    glUniform1i(blurUniforms_.depth, 1);
    glUniformMatrix4fv(blurUniforms_.currentToPrevious, 1, GL_FALSE,
                       settings.currentToPrevious.m.data());
    glUniform1f(blurUniforms_.distance, settings.distance);
    // The shader measures motion in pixels of the world's picture, not of the blur image. A smear
    // of 1 pixel or less gets weight 0, one of 2.5 pixels (2.5 - 1) / 3 = 0.5, and one of 4 or
    // more gets 1.
    glUniform2f(blurUniforms_.sourceSize, static_cast<float>(world.width()),
                static_cast<float>(world.height()));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return true;
}

void MotionBlurPass::composite(const SceneTarget& world, bool blurred, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The blur image may be smaller than the window, so the viewport is set to the full size for
    // this draw.
    glViewport(0, 0, width, height);
    compositeProgram_.use();
    bindTexture(0, world.colour());
    bindTexture(1, blurred_.colour());
    glUniform1i(compositeUniforms_.source, 0);
    glUniform1i(compositeUniforms_.blurTex, 1);
    glUniform1i(compositeUniforms_.blurred, blurred ? 1 : 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace cs
