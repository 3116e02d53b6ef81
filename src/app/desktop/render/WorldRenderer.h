#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "app/desktop/render/GlProgram.h"
#include "app/desktop/render/MeshShapes.h"
#include "app/desktop/render/MotionBlurPass.h"
#include "app/desktop/render/SceneLights.h"
#include "app/desktop/render/SceneTarget.h"
#include "app/desktop/render/SkyColours.h"
#include "app/desktop/render/TriangleMeshDraws.h"
#include "engine/Rendering.h"

namespace cs {

class Engine;
class MeshRenderer;

// The 3D world through the highest enabled camera: a sky graded from the scene's skybox
// colour, then every active mesh renderer as cubes in its material colour (or as its triangle
// mesh in the mesh's own colours), lit by the scene's
// sun and lamps and the sky's ambient, hazed with distance. A camera with an enabled motion
// blur has the world drawn off screen and blurred into the window. Nothing but the sky when no
// camera is on.
class WorldRenderer {
  public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // True when a camera showed the world (not only the sky).
    bool draw(Engine& engine, int width, int height);

  private:
    static const Camera* activeCamera(Engine& engine);
    void drawWorld(Engine& engine, const Camera* camera, int width, int height);
    void drawSky(const SkyColours& sky, const Mat4& inverseViewProjection);
    void drawMeshes(Engine& engine, const Mat4& viewProjection, Vec3 eye, const SkyColours& sky);
    void setLights(const SkyColours& sky, const LightRig& rig);
    void drawRenderer(const MeshRenderer& renderer);

    GlProgram meshProgram_;
    GlProgram skyProgram_;
    GLuint cubeArray_ = 0;
    GLuint cubeBuffer_ = 0;
    GLuint skyArray_ = 0;
    // Made for the first camera with a motion blur (a race's): the menus never wait on them.
    struct OffScreen {
        SceneTarget world{true};
        MotionBlurPass blur;
    };
    std::unique_ptr<OffScreen> offScreen_;
    TriangleMeshDraws triangleMeshes_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<const MeshRenderer*> seeThrough_;
};

}  // namespace cs
