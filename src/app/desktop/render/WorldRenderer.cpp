#include "app/desktop/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/desktop/render/MotionBlurSettings.h"
#include "app/desktop/render/WorldShaders.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "race/FastMotionBlur.h"

namespace cs {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

int scaledSide(int side, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(side) * scale)));
}

bool maskKeepsPlayerSharp(Engine& engine) {
    const std::string* mask = engine.rendering().globalTexture(kMaskTexProperty);
    return mask != nullptr && *mask == kPlayerCarMask;
}

Vec3 column(const Mat4& m, int c) {
    return {m.at(0, c), m.at(1, c), m.at(2, c)};
}

bool turnsOver(const Mat4& m) {
    return dot(column(m, 0), cross(column(m, 1), column(m, 2))) < 0.0f;
}

}  // namespace

WorldRenderer::WorldRenderer()
    : cubeProgram_(kCubeVertex, kCubeFragment),
      cubeUniforms_{cubeProgram_.uniform("uViewProjection"), cubeProgram_.uniform("uEye"),
                    cubeProgram_.uniform("uSkyAmbient"),     cubeProgram_.uniform("uGroundAmbient"),
                    cubeProgram_.uniform("uTowardSun"),      cubeProgram_.uniform("uSunColour"),
                    cubeProgram_.uniform("uHaze"),           cubeProgram_.uniform("uPointCount"),
                    cubeProgram_.uniform("uPointPosition"),  cubeProgram_.uniform("uPointColour"),
                    cubeProgram_.uniform("uPointRange")} {}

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
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The camera effects size their images and aspect from the screen: this window.
    engine.rendering().screenWidth = width;
    engine.rendering().screenHeight = height;
    const Camera* camera = activeCamera(engine);
    const RenderQuality& quality = renderQualityOf(engine.rendering().qualityLevel);
    const int sceneWidth = scaledSide(width, quality.renderScale);
    const int sceneHeight = scaledSide(height, quality.renderScale);
    const std::optional<MotionBlurSettings> blur =
        camera != nullptr && quality.motionBlur ? motionBlurOf(*camera, sceneWidth, sceneHeight)
                                                : std::nullopt;
    const bool smeared = blur && cameraMoved(*blur);
    const bool scaled = sceneWidth != width || sceneHeight != height;
    const bool offScreen = (smeared || scaled) && offScreenWorld().bind(sceneWidth, sceneHeight);
    if (!offScreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
    const View view = viewOf(engine, camera, static_cast<float>(width) / static_cast<float>(height),
                             offScreen ? sceneHeight : height);
    drawWorld(engine, view, quality, offScreen && smeared && maskKeepsPlayerSharp(engine));
    if (offScreen && smeared) {
        offScreen_->blur.apply(offScreen_->world, *blur, width, height);
    } else if (offScreen) {
        scaleUp(width, height);
    }
    return camera != nullptr;
}

SceneTarget& WorldRenderer::offScreenWorld() {
    if (!offScreen_) {
        offScreen_ = std::make_unique<OffScreen>();
    }
    return offScreen_->world;
}

void WorldRenderer::scaleUp(int width, int height) {
    const SceneTarget& world = offScreen_->world;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, world.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, world.width(), world.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

WorldRenderer::View WorldRenderer::viewOf(Engine& engine, const Camera* camera, float aspect,
                                          int sceneHeight) {
    View view;
    view.camera = camera;
    view.sky = skyColoursOf(engine.rendering().skybox.get());
    if (camera == nullptr) {
        view.viewProjection = Mat4::perspective(60, aspect, 0.3f, 1000);
        return view;
    }
    const Mat4 worldToCamera = camera->worldToCameraMatrix();
    view.viewProjection = camera->projectionMatrix(aspect) * worldToCamera;
    view.eye = camera->transform().position();
    view.forward = camera->transform().forward();
    view.mirrors = turnsOver(worldToCamera);
    view.radiansPerPixel = 2.0f * std::tan(camera->fieldOfView * 0.5f * kDegreesToRadians) /
                           static_cast<float>(sceneHeight);
    view.lights = lightRigOf(engine, view.eye, view.sky, lights_);
    return view;
}

// The solid world first, nearest first, so that the pixels behind what is drawn are not shaded;
// the sky where nothing covers it; the see-through cubes over both.
void WorldRenderer::drawWorld(Engine& engine, const View& view, const RenderQuality& quality,
                              bool masked) {
    glClearColor(0.1f, 0.12f, 0.18f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (view.camera != nullptr) {
        collect(engine, view, quality, masked);
        drawSolid(view);
        blobs_.draw(list_, view.viewProjection);
    }
    sky_.draw(view.sky, view.viewProjection.inverse());
    if (view.camera != nullptr) {
        drawSeeThrough();
    }
}

void WorldRenderer::collect(Engine& engine, const View& view, const RenderQuality& quality,
                            bool masked) {
    renderers_.clear();
    engine.scenes().forEachRoot(
        [&](GameObject& root) { root.GetComponentsInChildren(renderers_, false); });
    const DrawView seen{
        view.eye, view.forward,          &view.lights,
        masked,   quality.particleShare, 0.5f * quality.smallestPixels * view.radiansPerPixel};
    list_.clear();
    for (const MeshRenderer* renderer : renderers_) {
        if (renderer->enabled() && renderer->material != nullptr &&
            renderer->material->color.a > 0.0f) {
            list_.add(*renderer, seen);
        }
    }
    list_.sort();
    cubes_.upload(list_);
}

void WorldRenderer::drawSolid(const View& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    cubeProgram_.use();
    setCubeUniforms(view);
    const GLenum outside = view.mirrors ? GL_CW : GL_CCW;
    glFrontFace(outside);
    cubes_.draw(CubeBatch::Group::Solid);
    glFrontFace(outside == GL_CW ? GL_CCW : GL_CW);
    cubes_.draw(CubeBatch::Group::Mirrored);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

// Both faces of a see-through cube show; they blend over the picture and leave its alpha (the
// blur's mask) as it is.
void WorldRenderer::drawSeeThrough() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    cubeProgram_.use();
    cubes_.draw(CubeBatch::Group::SeeThrough);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void WorldRenderer::setCubeUniforms(const View& view) {
    const CubeUniforms& u = cubeUniforms_;
    const LightRig& rig = view.lights;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, view.viewProjection.m.data());
    glUniform3f(u.eye, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(u.haze, view.sky.horizon.r, view.sky.horizon.g, view.sky.horizon.b);
    glUniform3f(u.skyAmbient, view.sky.skyAmbient.x, view.sky.skyAmbient.y, view.sky.skyAmbient.z);
    glUniform3f(u.groundAmbient, view.sky.groundAmbient.x, view.sky.groundAmbient.y,
                view.sky.groundAmbient.z);
    glUniform3f(u.towardSun, rig.towardSun.x, rig.towardSun.y, rig.towardSun.z);
    glUniform3f(u.sunColour, rig.sunColour.x, rig.sunColour.y, rig.sunColour.z);
    glUniform1i(u.pointCount, rig.pointCount);
    if (rig.pointCount > 0) {
        glUniform3fv(u.pointPosition, rig.pointCount, rig.pointPositions.data());
        glUniform3fv(u.pointColour, rig.pointCount, rig.pointColours.data());
        glUniform1fv(u.pointRange, rig.pointCount, rig.pointRanges.data());
    }
}

}  // namespace cs
