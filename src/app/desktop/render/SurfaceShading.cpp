/*
 * Builds the shader program for cubes or triangle meshes and feeds it each frame's view, light and
 * shadow values. The uniform locations are looked up once, at construction. use() has to come
 * before useShadows(), because glUniform calls write to whichever program is current.
 */
#include "app/desktop/render/SurfaceShading.h"

#include <string>

#include "app/desktop/render/WorldShaders.h"

namespace cs {

namespace {

constexpr int kShadowUnit = 2;

GlProgram programOf(Surface surface, bool shadowed) {
    const std::string vertex =
        withLighting(surface == Surface::Cubes ? kCubeVertex : kTriangleVertex);
    const char* fragment = surface == Surface::Cubes ? kCubeFragment : kTriangleFragment;
    if (!shadowed) {
        return GlProgram(vertex.c_str(), fragment);
    }
    // The lighting text is already in, so the SHADOWED line lands above it, straight after
    // #version. The other way round, the lighting's #ifdef would precede the define and drop the
    // shadow lookup.
    return GlProgram(withShadows(vertex.c_str()).c_str(), withShadows(fragment).c_str());
}

void setVec3(GLint location, Vec3 v) {
    glUniform3f(location, v.x, v.y, v.z);
}

}  // namespace

// program_ is declared first, so it is built before its locations are asked for. GL ignores a
// value set at location -1, its answer for a uniform the program lacks, such as uGlow for cubes.
SurfaceShading::SurfaceShading(Surface surface, bool shadowed)
    : program_(programOf(surface, shadowed)),
      viewProjection_(program_.uniform("uViewProjection")),
      eye_(program_.uniform("uEye")),
      skyAmbient_(program_.uniform("uSkyAmbient")),
      groundAmbient_(program_.uniform("uGroundAmbient")),
      towardSun_(program_.uniform("uTowardSun")),
      sunColour_(program_.uniform("uSunColour")),
      haze_(program_.uniform("uHaze")),
      glow_(program_.uniform("uGlow")),
      pointCount_(program_.uniform("uPointCount")),
      pointPosition_(program_.uniform("uPointPosition")),
      pointColour_(program_.uniform("uPointColour")),
      pointRange_(program_.uniform("uPointRange")),
      shadowMatrix_(program_.uniform("uShadowMatrix")),
      shadowMap_(program_.uniform("uShadowMap")) {}

void SurfaceShading::use(const Mat4& viewProjection, Vec3 eye, const SkyColours& sky,
                         const LightRig& rig) const {
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m.data());
    setVec3(eye_, eye);
    setVec3(haze_, rgb(sky.horizon));
    setVec3(skyAmbient_, sky.skyAmbient);
    setVec3(groundAmbient_, sky.groundAmbient);
    setVec3(towardSun_, rig.towardSun);
    setVec3(sunColour_, rig.sunColour);
    glUniform1f(glow_, sky.night ? 1.0f : 0.0f);
    // The shaders' arrays hold four lamps and their loops run to this count, so it must not pass
    // 4.
    glUniform1i(pointCount_, rig.pointCount);
    if (rig.pointCount > 0) {
        glUniform3fv(pointPosition_, rig.pointCount, rig.pointPositions.data());
        glUniform3fv(pointColour_, rig.pointCount, rig.pointColours.data());
        glUniform1fv(pointRange_, rig.pointCount, rig.pointRanges.data());
    }
}

void SurfaceShading::useShadows(GLuint map, const Mat4& shadowMatrix) const {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map);
    // Back to unit 0, so that later binds do not replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(shadowMap_, kShadowUnit);
    glUniformMatrix4fv(shadowMatrix_, 1, GL_FALSE, shadowMatrix.m.data());
}

}  // namespace cs
