/*
 * Draws the sky as a single triangle, handing the shader the inverse matrix and the sky's colours
 * as uniforms. It sets the depth, blend and culling state it needs, then restores the depth writes
 * and comparison; blending and culling stay off.
 */
#include "app/desktop/render/SkyPass.h"

#include "app/desktop/render/WorldShaders.h"

namespace cs {

SkyPass::SkyPass()
    : program_(kSkyVertex, kSkyFragment),
      inverseViewProjection_(program_.uniform("uInverseViewProjection")),
      zenith_(program_.uniform("uZenith")),
      horizon_(program_.uniform("uHorizon")),
      towardSun_(program_.uniform("uTowardSun")),
      disc_(program_.uniform("uDisc")),
      stars_(program_.uniform("uStars")) {
    // No attributes are set up in it, but a core profile refuses to draw without a vertex array
    // bound.
    glGenVertexArrays(1, &array_);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &array_);
}

void SkyPass::draw(const SkyColours& sky, const Mat4& inverseViewProjection) {
    glEnable(GL_DEPTH_TEST);
    // Where nothing was drawn the depth is still the cleared 1, equal to the far plane's; GL_LESS
    // would reject the sky there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, inverseViewProjection.m.data());
    glUniform3f(zenith_, sky.zenith.r, sky.zenith.g, sky.zenith.b);
    glUniform3f(horizon_, sky.horizon.r, sky.horizon.g, sky.horizon.b);
    glUniform3f(towardSun_, sky.towardSun.x, sky.towardSun.y, sky.towardSun.z);
    glUniform3f(disc_, sky.discColour.x, sky.discColour.y, sky.discColour.z);
    glUniform1f(stars_, sky.night ? 0.8f : 0.0f);
    glBindVertexArray(array_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace cs
