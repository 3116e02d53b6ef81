#pragma once

#include <epoxy/gl.h>

#include "app/desktop/render/CubeBatch.h"
#include "app/desktop/render/GlProgram.h"
#include "engine/Math.h"

namespace cs {

// The world's clip space as the sun sees it: an orthographic box `radius` across each way
// around `centre`, deep enough for the tallest scenery. The centre is snapped to the map's
// texels so that the shadows' edges stand still while the camera moves.
Mat4 sunShadowMatrix(Vec3 towardSun, Vec3 centre, float radius, int mapSide);

// The sun's shadow map: the depth of the solid world around the camera, seen from the sun,
// which the cube shader compares against to leave out the sun's light.
class ShadowMap {
  public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Draws the batch's solid cubes into the map; leaves the map's framebuffer bound.
    void render(const CubeBatch& cubes, const Mat4& shadowMatrix);
    // Then the program the triangle meshes are drawn into the map with, in use.
    const GlProgram& useForTriangles(const Mat4& shadowMatrix) const;
    // Puts back what drawing into the map changed.
    void finish() const;
    GLuint texture() const { return depth_; }

  private:
    GlProgram program_;
    GlProgram triangleProgram_;
    GLint shadowMatrix_ = -1;
    GLint triangleShadowMatrix_ = -1;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
};

inline constexpr int kShadowMapSide = 1024;
inline constexpr float kShadowRadius = 50.0f;  // metres the map reaches from its centre

}  // namespace cs
