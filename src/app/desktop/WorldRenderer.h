#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "app/desktop/GlProgram.h"
#include "app/desktop/MeshShapes.h"
#include "engine/Rendering.h"

namespace cs {

class Engine;
class MeshRenderer;

// The 3D world through the highest enabled camera: a sky graded from the scene's skybox
// colour, then every active mesh renderer as lit cubes in its material colour, hazed with
// distance. Nothing but the sky when no camera is on.
class WorldRenderer {
  public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // True when a camera showed the world (not only the sky).
    bool draw(Engine& engine, int width, int height);

  private:
    struct SkyColours {
        Color zenith, horizon;
    };
    static SkyColours skyOf(Engine& engine);
    static const Camera* activeCamera(Engine& engine);
    void drawSky(const SkyColours& sky, const Mat4& inverseViewProjection);
    void drawMeshes(Engine& engine, const Mat4& viewProjection, Vec3 eye, Color haze);
    void drawRenderer(const MeshRenderer& renderer);

    GlProgram meshProgram_;
    GlProgram skyProgram_;
    GLuint cubeArray_ = 0;
    GLuint cubeBuffer_ = 0;
    GLuint skyArray_ = 0;
    std::vector<const MeshRenderer*> seeThrough_;
};

}  // namespace cs
