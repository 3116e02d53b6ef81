/*
 * Draws a frame of the world: it plans the target and view, sorts the scene's renderers into
 * cubes, triangle meshes and cars, then draws them with shadows, sky and effects. The lists filled
 * by collect() are shared by the shadow map, the solid pass and the see-through pass, so it must
 * run before them. runEffects() may shake the view's matrix, so it too comes before the drawing.
 * An off-screen picture is finally blurred or scaled into the window.
 */
#include "app/desktop/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/desktop/render/MotionBlurSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TriangleMesh.h"
#include "race/FastMotionBlur.h"

namespace cs {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
constexpr float kNightBrightness = 0.5f;  // a sky darker than this is night: headlights on
// The scenery's finer part, drawn only when the quality asks for it.
constexpr std::string_view kSceneryDetailMesh = "scenery-detail";
constexpr double kTurn = 6.283185307179586;
// The angle is wrapped to one turn while still a double: after an hour it would be about 33929
// radians, where a float moves in steps of about 0.004. At 0.5 s it is three quarters of a turn,
// 4.71.
constexpr double kCoinTurnRate = 1.5 * kTurn;  // radians a second

int scaledSide(int side, float scale) {
    // A side never falls to 0: 1 pixel at scale 0.25 rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(side) * scale)));
}

bool maskKeepsPlayerSharp(Engine& engine) {
    const std::string* mask = engine.rendering().globalTexture(kMaskTexProperty);
    return mask != nullptr && *mask == kPlayerCarMask;
}

Vec3 column(const Mat4& m, int c) {
    return {m.at(0, c), m.at(1, c), m.at(2, c)};
}

// The triple product of the three axes is the determinant, negative when an odd number of axes is
// flipped. A flip on x alone gives -1; flips on x and y give +1 and keep the winding.
bool turnsOver(const Mat4& m) {
    return dot(column(m, 0), cross(column(m, 1), column(m, 2))) < 0.0f;
}

}  // namespace

// Searches from the back of the list, so the last active camera wins. Null when none is on, which
// leaves only the sky to draw.
const Camera* WorldRenderer::activeCamera(Engine& engine) {
    const auto& cameras = engine.rendering().cameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->isActiveAndEnabled()) {
            return *it;
        }
    }
    return nullptr;
}

bool WorldRenderer::draw(Engine& engine, int width, int height) {
    // A window with no height would otherwise divide by zero in the aspect below.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The camera effects size their images and aspect from the screen: this window.
    engine.rendering().screenWidth = width;
    engine.rendering().screenHeight = height;
    // The aspect comes from the window but the pixel size from the picture drawn into, which may
    // be smaller.
    const Frame frame = planFrame(engine, width, height);
    View view = viewOf(engine, frame.camera, static_cast<float>(width) / static_cast<float>(height),
                       frame.height);
    const bool mapped = frame.camera != nullptr && frame.quality->shadows == ShadowKind::Mapped;
    if (frame.camera != nullptr) {
        collect(engine, view, *frame.quality,
                frame.offScreen && frame.smeared && maskKeepsPlayerSharp(engine));
        runEffects(engine, view, frame, width, height);
    }
    if (mapped) {
        renderShadowMap(view);
    }
    // Set after the shadow map, so the world's framebuffer and viewport hold whatever the earlier
    // passes left bound.
    bindScene(frame);
    drawWorld(view, mapped);
    // smeared is true only with a blur set, so it can be dereferenced here. The pass is given the
    // window's size, and scaleUp() is not called as well.
    if (frame.offScreen && frame.smeared) {
        blurPass().apply(*offScreen_, *frame.blur, width, height);
    } else if (frame.offScreen) {
        scaleUp(width, height);
    }
    return frame.camera != nullptr;
}

WorldRenderer::Frame WorldRenderer::planFrame(Engine& engine, int width, int height) {
    Frame frame;
    frame.camera = activeCamera(engine);
    frame.quality = &renderQualityOf(engine.rendering().qualityLevel);
    // Only a driving camera's world is drawn smaller: the menus' scenes are light, and scaling
    // would cost their first picture the scaler's start.
    const float scale =
        frame.camera != nullptr && blursMotion(*frame.camera) ? frame.quality->renderScale : 1.0f;
    // At a scale of 0.5 a 1920 by 1080 window gives a picture of 960 by 540.
    frame.width = scaledSide(width, scale);
    frame.height = scaledSide(height, scale);
    if (frame.camera != nullptr && frame.quality->motionBlur) {
        frame.blur = motionBlurOf(*frame.camera, frame.width, frame.height);
    }
    frame.smeared = frame.blur && cameraMoved(*frame.blur);
    const bool scaled = frame.width != width || frame.height != height;
    // The target is made and bound only when a blur or a smaller picture needs it. If binding
    // fails, the world goes straight to the window at full size, and draw() then skips the blur
    // even though smeared stays true.
    frame.offScreen = (frame.smeared || scaled) && offScreenWorld().bind(frame.width, frame.height);
    if (!frame.offScreen) {
        frame.width = width;
        frame.height = height;
    }
    return frame;
}

// The effects start with the first driving camera's world (the menus never pay for them) and
// go on through the race's other views; a shake nudges the picture drawn, not the camera.
void WorldRenderer::runEffects(Engine& engine, View& view, const Frame& frame, int width,
                               int height) {
    if (!effects_ && !blursMotion(*frame.camera)) {
        return;
    }
    if (!effects_) {
        effects_ = std::make_unique<SceneEffects>();
    }
    // Reads the renderers and solid cubes that collect() has just gathered.
    effects_->update(engine, renderers_, list_.solid(), frame.quality->particleShare);
    // Multiplied from the left, the shake acts after projection. The sky uses the inverse of this
    // same matrix, so it moves with the world, while the eye used for lighting stays put.
    view.viewProjection = effects_->shake() * view.viewProjection;
    const Transform& eye = frame.camera->transform();
    effects_->build({view.eye, eye.rotation().rotate({1, 0, 0}), eye.rotation().rotate({0, 1, 0}),
                     static_cast<float>(width) / static_cast<float>(height),
                     blursMotion(*frame.camera)});
}

void WorldRenderer::bindScene(const Frame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame.offScreen ? offScreen_->framebuffer() : 0);
    glViewport(0, 0, frame.width, frame.height);
}

SceneTarget& WorldRenderer::offScreenWorld() {
    if (!offScreen_) {
        offScreen_ = std::make_unique<SceneTarget>(true);
    }
    return *offScreen_;
}

MotionBlurPass& WorldRenderer::blurPass() {
    if (!blur_) {
        blur_ = std::make_unique<MotionBlurPass>();
    }
    return *blur_;
}

void WorldRenderer::scaleUp(int width, int height) {
    const SceneTarget& world = *offScreen_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, world.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied: GL refuses a depth blit with linear filtering, and the window needs
    // no depth from here.
    glBlitFramebuffer(0, 0, world.width(), world.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    // Binds the window for reading as well as drawing, undoing both bindings above.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

WorldRenderer::View WorldRenderer::viewOf(Engine& engine, const Camera* camera, float aspect,
                                          int sceneHeight) {
    View view;
    view.camera = camera;
    view.sky = skyColoursOf(engine.rendering().skybox.get());
    // Without a camera the lights and scenery keep their defaults, so the later steps check the
    // camera before using them.
    if (camera == nullptr) {
        view.viewProjection = Mat4::perspective(60, aspect, 0.3f, 1000);
        return view;
    }
    const Mat4 worldToCamera = camera->worldToCameraMatrix();
    view.viewProjection = camera->projectionMatrix(aspect) * worldToCamera;
    view.eye = camera->transform().position();
    view.forward = camera->transform().forward();
    view.mirrors = turnsOver(worldToCamera);
    // The view's height at distance 1, shared among the rows: a 60 degree field over 1080 rows
    // gives 1.155 / 1080, about 0.00107.
    view.radiansPerPixel = 2.0f * std::tan(camera->fieldOfView * 0.5f * kDegreesToRadians) /
                           static_cast<float>(sceneHeight);
    view.lights = lightRigOf(engine, view.eye, view.sky, lights_);
    view.scenery = &engine.physics();
    return view;
}

// The solid world first, nearest first, so that the pixels behind what is drawn are not shaded;
// the sky where nothing covers it; the see-through cubes over both.
void WorldRenderer::drawWorld(const View& view, bool mapped) {
    glClearColor(0.1f, 0.12f, 0.18f, 1);
    // glClear leaves depth untouched while depth writes are off, so a pass that turns them off
    // must turn them on again.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (view.camera != nullptr) {
        drawSolid(view, mapped);
        if (!mapped) {
            blobs_.draw(list_, view.viewProjection, view.scenery);
        }
    }
    // effects_ outlives the race that made it, so the camera is checked too: without one,
    // runEffects() did not run this frame.
    const bool effects = view.camera != nullptr && effects_;
    if (effects) {
        effects_->drawOnGround(view.viewProjection);
    }
    sky_.draw(view.sky, view.viewProjection.inverse());
    if (view.camera != nullptr) {
        drawSeeThrough(view);
    }
    if (effects) {
        effects_->drawInAir(view.viewProjection);
        effects_->drawOnScreen();
    }
}

// Only effects already started are followed; this never creates them. list_ is not rebuilt, so the
// solid cubes passed on are those of the last frame drawn.
void WorldRenderer::followFrame(Engine& engine) {
    const Camera* camera = activeCamera(engine);
    if (!effects_ || camera == nullptr) {
        return;
    }
    gatherRenderers(engine);
    effects_->update(engine, renderers_, list_.solid(),
                     renderQualityOf(engine.rendering().qualityLevel).particleShare);
}

void WorldRenderer::gatherRenderers(Engine& engine) {
    // Cleared once, then filled from every root in turn. The pointers are gathered afresh for each
    // frame rather than kept across scene changes.
    renderers_.clear();
    engine.scenes().forEachRoot(
        [&](GameObject& root) { root.GetComponentsInChildren(renderers_, false); });
}

void WorldRenderer::collect(Engine& engine, const View& view, const RenderQuality& quality,
                            bool masked) {
    gatherRenderers(engine);
    // The coins spin on the spot, a turn and a half a second.
    const auto coinTurn =
        static_cast<float>(std::fmod(engine.time().time() * kCoinTurnRate, kTurn));
    // The sixth value is half the angle covered by smallestPixels: 2 pixels at 0.00107 radians
    // each give 0.00107.
    const DrawView seen{
        view.eye, view.forward,          &view.lights,
        masked,   quality.particleShare, 0.5f * quality.smallestPixels * view.radiansPerPixel,
        coinTurn};
    list_.clear();
    triangles_.clear();
    carModels_.clear();
    const bool night = view.sky.brightness < kNightBrightness;
    for (const MeshRenderer* renderer : renderers_) {
        // The material is tested for null before its colour is read. Fully transparent renderers,
        // and those the effects draw themselves, go into none of the lists.
        if (!renderer->enabled() || renderer->material == nullptr ||
            renderer->material->color.a <= 0.0f || SceneEffects::drawsItself(*renderer)) {
            continue;
        }
        if (renderer->triangles) {
            if (quality.sceneryDetail || renderer->mesh != kSceneryDetailMesh) {
                triangles_.push_back(renderer);
            }
        } else {
            list_.add(*renderer, seen);
        }
        // A separate test, not another branch: a car joins carModels_ as well as whichever list
        // took it above.
        if (renderer->mesh == "car") {
            carModels_.add(*renderer, masked && isPlayers(*renderer), night);
        }
    }
    // Sorted before the upload, so that the batch receives the cubes in drawing order.
    list_.sort();
    cubes_.upload(list_);
}

// Around the point the camera looks at, some way ahead of it.
void WorldRenderer::renderShadowMap(const View& view) {
    if (!shadows_) {
        shadows_ = std::make_unique<Shadows>();
    }
    // Half a radius ahead, so along the line of sight the map reaches about half a radius behind
    // the eye and one and a half in front.
    const Vec3 centre = view.eye + view.forward * (0.5f * kShadowRadius);
    shadows_->matrix =
        sunShadowMatrix(view.lights.towardSun, centre, kShadowRadius, kShadowMapSide);
    shadows_->map.render(cubes_, shadows_->matrix);
    const GlProgram& triangles = shadows_->map.useForTriangles(shadows_->matrix);
    // Meshes outside the camera's view are drawn too, since their shadows may fall inside it.
    for (const MeshRenderer* renderer : triangles_) {
        triangleMeshes_.draw(triangles, *renderer);
    }
    carModels_.draw(triangles, triangleMeshes_, CarModelDraws::Group::Solid);
    shadows_->map.finish();
}

void WorldRenderer::drawSolid(const View& view, bool mapped) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // shadows_ exists whenever mapped is true, because renderShadowMap() has run earlier in the
    // same frame.
    const SurfaceShading& shading = mapped ? shadows_->shading : shading_;
    shading.use(view.viewProjection, view.eye, view.sky, view.lights);
    if (mapped) {
        shading.useShadows(shadows_->map.texture(), shadows_->matrix);
    }
    // A mirrored view reverses the winding seen on screen, and a mirrored cube reverses it once
    // more. The mirrored group is therefore drawn with the opposite setting; with the wrong one,
    // culling would remove the outer faces and show the inner ones.
    const GLenum outside = view.mirrors ? GL_CW : GL_CCW;
    glFrontFace(outside);
    cubes_.draw(CubeBatch::Group::Solid);
    glFrontFace(outside == GL_CW ? GL_CCW : GL_CW);
    cubes_.draw(CubeBatch::Group::Mirrored);
    glFrontFace(GL_CCW);
    if (!triangles_.empty() || !carModels_.empty()) {
        drawTriangleMeshes(view, mapped);
    }
    // Culling stays off for the passes that follow; the see-through cubes rely on it to show both
    // faces.
    glDisable(GL_CULL_FACE);
}

// A mesh drawn from both sides is not culled; the others are wound counter-clockwise from their
// fronts, as the cubes are from outside.
void WorldRenderer::drawTriangleMeshes(const View& view, bool mapped) {
    const SurfaceShading& shading = mapped ? shadows_->triangleShading : triangleShading_;
    shading.use(view.viewProjection, view.eye, view.sky, view.lights);
    if (mapped) {
        shading.useShadows(shadows_->map.texture(), shadows_->matrix);
    }
    for (const MeshRenderer* renderer : triangles_) {
        if (triangleMeshes_.outOfView(*renderer, view.viewProjection)) {
            continue;
        }
        // True when exactly one of view and placement is mirrored, which makes outward faces
        // clockwise. When both are, the flips cancel and the faces are counter-clockwise again.
        const bool front = view.mirrors != turnsOver(renderer->transform().localToWorld());
        glFrontFace(front ? GL_CW : GL_CCW);
        if (renderer->triangles->doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        triangleMeshes_.draw(shading.program(), *renderer);
    }
    // The last mesh may have been two-sided or mirrored, so culling and winding are set again for
    // the cars, by the view alone.
    glEnable(GL_CULL_FACE);
    glFrontFace(view.mirrors ? GL_CW : GL_CCW);
    carModels_.draw(shading.program(), triangleMeshes_, CarModelDraws::Group::Solid);
    glFrontFace(GL_CCW);
}

// Both faces of a see-through cube show; they blend over the picture and leave its alpha (the
// blur's mask) as it is.
void WorldRenderer::drawSeeThrough(const View& view) {
    glEnable(GL_DEPTH_TEST);
    // With depth writes off, a see-through cube does not hide another drawn after it, while the
    // depth test still hides it behind solid things.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The plain shading is used at every quality, so see-through surfaces take the sun's full
    // light even when the shadow map is on.
    shading_.use(view.viewProjection, view.eye, view.sky, view.lights);
    cubes_.draw(CubeBatch::Group::SeeThrough);
    if (carModels_.anySeeThrough()) {
        // Only a see-through car's nearest faces show: its back faces are culled.
        glEnable(GL_CULL_FACE);
        glFrontFace(view.mirrors ? GL_CW : GL_CCW);
        triangleShading_.use(view.viewProjection, view.eye, view.sky, view.lights);
        carModels_.draw(triangleShading_.program(), triangleMeshes_,
                        CarModelDraws::Group::SeeThrough);
        glFrontFace(GL_CCW);
        glDisable(GL_CULL_FACE);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace cs
