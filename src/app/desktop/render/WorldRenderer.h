#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/desktop/render/BlobShadows.h"
#include "app/desktop/render/CarModelDraws.h"
#include "app/desktop/render/CubeBatch.h"
#include "app/desktop/render/CubeDrawList.h"
#include "app/desktop/render/MotionBlurPass.h"
#include "app/desktop/render/MotionBlurSettings.h"
#include "app/desktop/render/RenderQuality.h"
#include "app/desktop/render/SceneEffects.h"
#include "app/desktop/render/SceneLights.h"
#include "app/desktop/render/SceneTarget.h"
#include "app/desktop/render/ShadowMap.h"
#include "app/desktop/render/SkyColours.h"
#include "app/desktop/render/SkyPass.h"
#include "app/desktop/render/SurfaceShading.h"
#include "app/desktop/render/TriangleMeshDraws.h"
#include "engine/Rendering.h"

namespace cs {

class Engine;
class Light;
class MeshRenderer;
class PhysicsWorld;

// The 3D world through the highest enabled camera, at the quality setting's level: every
// active mesh renderer as cubes in its material colour (one instanced draw for the solid ones,
// nearest first) or as its triangle mesh in the mesh's own colours (a car as its model, painted
// and on its wheels), lit by the scene's sun and
// lamps and the sky's ambient, hazed with distance; a blob shadow under each car, or at the high
// quality the sun's shadow map; then the sky graded from the scene's skybox colour where nothing
// covers it, and the see-through cubes over all. The world is drawn off screen when it is drawn
// smaller than the window (and scaled up into it) or the camera's motion blur smears it; only a
// driving camera's world (one with a blur) is drawn smaller. Nothing but the sky when no camera is
// on.
class WorldRenderer {
  public:
    WorldRenderer() = default;
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // True when a camera showed the world (not only the sky).
    bool draw(Engine& engine, int width, int height);
    // A frame not drawn (a script runs ahead of the pictures): the effects follow it all the same.
    void followFrame(Engine& engine);

  private:
    // What this frame is seen through and lit by.
    struct View {
        const Camera* camera = nullptr;
        Mat4 viewProjection;
        Vec3 eye, forward;
        // The view turns the world's handedness over (as the camera's z flip does): a face
        // wound counter-clockwise seen from outside shows clockwise on the screen.
        bool mirrors = false;
        float radiansPerPixel = 0.0f;  // of the picture's height, near its middle
        SkyColours sky;
        LightRig lights;
        const PhysicsWorld* scenery = nullptr;  // what the blob shadows lie on
    };
    // Where and how this frame's world is drawn.
    struct Frame {
        const Camera* camera = nullptr;
        const RenderQuality* quality = nullptr;
        std::optional<MotionBlurSettings> blur;
        bool smeared = false;    // the blur runs: the camera moved
        bool offScreen = false;  // drawn into the off-screen picture, not the window
        int width = 1;           // of the picture drawn into
        int height = 1;
    };

    static const Camera* activeCamera(Engine& engine);
    Frame planFrame(Engine& engine, int width, int height);
    void bindScene(const Frame& frame);
    View viewOf(Engine& engine, const Camera* camera, float aspect, int sceneHeight);
    void drawWorld(const View& view, bool mapped);
    void gatherRenderers(Engine& engine);
    void collect(Engine& engine, const View& view, const RenderQuality& quality, bool masked);
    void renderShadowMap(const View& view);
    void drawSolid(const View& view, bool mapped);
    void drawTriangleMeshes(const View& view, bool mapped);
    void drawSeeThrough(const View& view);
    SceneTarget& offScreenWorld();
    MotionBlurPass& blurPass();
    void scaleUp(int width, int height);
    void runEffects(Engine& engine, View& view, const Frame& frame, int width, int height);

    SurfaceShading shading_{Surface::Cubes, false};
    SurfaceShading triangleShading_{Surface::Triangles, false};
    CubeBatch cubes_;
    CubeDrawList list_;
    SkyPass sky_;
    BlobShadows blobs_;
    // Made for the first frame drawn off screen, and the blur for the first that blurs (a
    // race's): the menus never wait on the blur's shaders.
    std::unique_ptr<SceneTarget> offScreen_;
    std::unique_ptr<MotionBlurPass> blur_;
    // Made for the first frame a driving camera shows.
    std::unique_ptr<SceneEffects> effects_;
    // Made for the first frame at the high quality.
    struct Shadows {
        SurfaceShading shading{Surface::Cubes, true};
        SurfaceShading triangleShading{Surface::Triangles, true};
        ShadowMap map;
        Mat4 matrix;
    };
    std::unique_ptr<Shadows> shadows_;
    TriangleMeshDraws triangleMeshes_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<const MeshRenderer*> triangles_;  // the renderers with a triangle mesh
    CarModelDraws carModels_;
    std::vector<Light*> lights_;
};

}  // namespace cs
