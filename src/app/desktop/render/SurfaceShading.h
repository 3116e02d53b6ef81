#pragma once

#include <epoxy/gl.h>

#include "app/desktop/render/GlProgram.h"
#include "app/desktop/render/SceneLights.h"
#include "app/desktop/render/SkyColours.h"
#include "engine/Math.h"

namespace cs {

// What a shading program draws: the instanced cubes, or triangle meshes.
enum class Surface { Cubes, Triangles };

// The world's surfaces' program with its uniforms' locations; with shadows, it also reads the
// sun's shadow map.
class SurfaceShading {
  public:
    SurfaceShading(Surface surface, bool shadowed);

    const GlProgram& program() const { return program_; }

    // Uses the program, lit by the sky and the rig, seen through `viewProjection` from `eye`.
    void use(const Mat4& viewProjection, Vec3 eye, const SkyColours& sky,
             const LightRig& rig) const;
    // The shadow map on texture unit 2, with the matrix into its clip space.
    void useShadows(GLuint map, const Mat4& shadowMatrix) const;

  private:
    GlProgram program_;
    GLint viewProjection_, eye_, skyAmbient_, groundAmbient_, towardSun_, sunColour_, haze_, glow_,
        pointCount_, pointPosition_, pointColour_, pointRange_, shadowMatrix_, shadowMap_;
};

}  // namespace cs
