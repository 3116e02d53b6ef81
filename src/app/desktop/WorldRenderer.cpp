/*
 * Draws the 3D world of a frame with OpenGL: a sky gradient first, then the meshes, each built
 * from scaled copies of one unit cube. draw finds the camera and derives the view, whose inverse
 * gives the sky its rays and whose horizon colour becomes the haze on distant meshes. Opaque
 * meshes are drawn before see-through ones, which wait in seeThrough_. The passes share OpenGL
 * state, so each sets the depth and blend modes it needs. An OpenGL context must be current from
 * construction to destruction.
 */
#include "app/desktop/WorldRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

namespace {

// The inverse transpose keeps normals at right angles to their surface when a part is scaled
// unevenly, as a cube stretched into a plank is.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(uModel))) * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Haze starts 60 units from the eye and stops growing at 0.85, so far meshes never vanish wholly:
// at 310 units it is 250 / 500 = 0.5, and from 485 on it is 0.85.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uEye;
uniform vec3 uHaze;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 sun = normalize(vec3(0.35, 0.85, -0.4));
    vec3 fill = normalize(vec3(-0.5, 0.3, 0.6));
    float light = 0.32 + 0.75 * max(dot(n, sun), 0.0) + 0.22 * max(dot(n, fill), 0.0);
    light += 0.08 * n.y;
    vec3 lit = uColor.rgb * light;
    float haze = clamp((distance(vWorld, uEye) - 60.0) / 500.0, 0.0, 0.85);
    fragColor = vec4(mix(lit, uHaze, haze), uColor.a);
}
)";

// One oversized triangle covers the screen without a vertex buffer: vertices 0, 1 and 2 land at
// (-1, -1), (3, -1) and (-1, 3).
const char* const kSkyVertex = R"(#version 330 core
out vec2 vScreen;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vScreen = corner * 2.0 - 1.0;
    gl_Position = vec4(vScreen, 1.0, 1.0);
}
)";

// Unprojecting the pixel at the near and far planes gives its view ray, and the ray's height picks
// the colour. The zenith colour is reached at 0.55; below the horizon it darkens to 55 percent at
// -0.3.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vScreen;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vScreen, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vScreen, 1.0, 1.0);
    vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = ray.y;
    vec3 sky = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, up));
    vec3 below = mix(uHorizon, uHorizon * 0.55, smoothstep(0.0, 0.3, -up));
    fragColor = vec4(up >= 0.0 ? sky : below, 1.0);
}
)";

constexpr Color kDefaultSky{0.45f, 0.65f, 0.95f, 1};
constexpr Color kGlass{0.12f, 0.16f, 0.22f, 1};
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr Color kHeadlight{1.0f, 0.95f, 0.75f, 1};

Color mixColours(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Vec3 rgb(Color c) {
    return {c.r, c.g, c.b};
}

// Glass, tyres and lights ignore the material, so they keep alpha 1 even when the material is
// see-through.
Color paintOf(PartPaint paint, const Material& material) {
    switch (paint) {
        case PartPaint::Glass:
            return kGlass;
        case PartPaint::Tyre:
            return kTyre;
        case PartPaint::Light:
            return kHeadlight;
        case PartPaint::Material:
            break;
    }
    return material.color;
}

}  // namespace

WorldRenderer::WorldRenderer()
    : meshProgram_(kMeshVertex, kMeshFragment), skyProgram_(kSkyVertex, kSkyFragment) {
    const std::vector<float> cube = unitCubeVertices();
    glGenVertexArrays(1, &cubeArray_);
    glGenBuffers(1, &cubeBuffer_);
    glBindVertexArray(cubeArray_);
    glBindBuffer(GL_ARRAY_BUFFER, cubeBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.size() * sizeof(float)), cube.data(),
                 GL_STATIC_DRAW);
    // Each vertex is six floats, position then normal, so the normal starts 12 bytes into a stride
    // of 24.
    constexpr GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // It holds no attributes, but a core profile needs a vertex array bound for any draw.
    glGenVertexArrays(1, &skyArray_);
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    glDeleteBuffers(1, &cubeBuffer_);
    glDeleteVertexArrays(1, &cubeArray_);
    glDeleteVertexArrays(1, &skyArray_);
}

WorldRenderer::SkyColours WorldRenderer::skyOf(Engine& engine) {
    const auto& skybox = engine.rendering().skybox;
    const Color base = skybox ? skybox->color : kDefaultSky;
    // The skybox colour goes 15 percent towards black overhead and 55 percent towards white at the
    // horizon: a red of 0.45 becomes about 0.38 and 0.75.
    return {mixColours(base, {0, 0, 0, 1}, 0.15f), mixColours(base, {1, 1, 1, 1}, 0.55f)};
}

// Searches from the back, so the last active camera in the list wins; null when none is active.
const Camera* WorldRenderer::activeCamera(Engine& engine) {
    const auto& cameras = engine.rendering().cameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->isActiveAndEnabled()) {
            return *it;
        }
    }
    return nullptr;
}

// Without a camera the sky is still drawn, from a stand-by projection, the meshes are skipped and
// the result is false.
bool WorldRenderer::draw(Engine& engine, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.12f, 0.18f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const SkyColours sky = skyOf(engine);
    const Camera* camera = activeCamera(engine);
    // A height of 0 would divide by zero.
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const Mat4 viewProjection =
        camera != nullptr ? camera->projectionMatrix(aspect) * camera->worldToCameraMatrix()
                          : Mat4::perspective(60, aspect, 0.3f, 1000);
    drawSky(sky, viewProjection.inverse());
    if (camera != nullptr) {
        drawMeshes(engine, viewProjection, camera->transform().position(), sky.horizon);
    }
    return camera != nullptr;
}

void WorldRenderer::drawSky(const SkyColours& sky, const Mat4& inverseViewProjection) {
    // With the depth test off the sky writes no depth either, so meshes at any distance draw over
    // it. Blending is turned off because drawMeshes leaves it on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    skyProgram_.use();
    skyProgram_.set("uInverseViewProjection", inverseViewProjection);
    skyProgram_.set("uZenith", rgb(sky.zenith));
    skyProgram_.set("uHorizon", rgb(sky.horizon));
    glBindVertexArray(skyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void WorldRenderer::drawMeshes(Engine& engine, const Mat4& viewProjection, Vec3 eye, Color haze) {
    std::vector<MeshRenderer*> renderers;
    engine.scenes().forEachRoot(
        [&](GameObject& root) { root.GetComponentsInChildren(renderers, false); });
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    meshProgram_.use();
    meshProgram_.set("uViewProjection", viewProjection);
    meshProgram_.set("uEye", eye);
    meshProgram_.set("uHaze", rgb(haze));
    glBindVertexArray(cubeArray_);
    // The list is refilled on each call, so no pointer from an earlier frame is drawn.
    seeThrough_.clear();
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->enabled() || renderer->material == nullptr ||
            renderer->material->color.a <= 0.0f) {
            continue;
        }
        if (renderer->material->color.a < 1.0f) {
            seeThrough_.push_back(renderer);
            continue;
        }
        drawRenderer(*renderer);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are still hidden by opaque ones in front, but write no depth and so do
    // not cut each other out.
    glDepthMask(GL_FALSE);
    for (const MeshRenderer* renderer : seeThrough_) {
        drawRenderer(*renderer);
    }
    // glClear obeys this mask, so leaving it off would keep the next frame's depth buffer from
    // being cleared.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Relies on drawMeshes for the bound cube and program, and for having skipped renderers with no
// material.
void WorldRenderer::drawRenderer(const MeshRenderer& renderer) {
    const Mat4 model = renderer.transform().localToWorld();
    for (const ShapePart& shape : shapeOf(renderer.mesh)) {
        const Color colour = paintOf(shape.paint, *renderer.material);
        // The part is placed within the object first, then the object in the world; the other
        // order would misplace parts of a turned or scaled object.
        meshProgram_.set("uModel", model * shape.placement);
        meshProgram_.set("uColor", Vec4{colour.r, colour.g, colour.b, colour.a});
        // A cube is 6 faces of 2 triangles, 36 vertices in all.
        glDrawArrays(GL_TRIANGLES, 0, 36);
    }
}

}  // namespace cs
