#include "app/desktop/render/WorldRenderer.h"

#include <algorithm>
#include <optional>

#include "app/desktop/render/MotionBlurSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

namespace {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColour;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColour = aColour;
    vNormal = transpose(inverse(mat3(uModel))) * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// The sky's ambient, graded from the ground's below to the sky's above; the sun with a softer
// fill from the other side; lamps that fade out smoothly at their range. A triangle mesh is
// painted in its vertices' colours, and one seen from both sides is lit on the side in view.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColour;
uniform vec4 uColor;
uniform int uVertexColours;
uniform int uTwoSided;
uniform vec3 uEye;
uniform vec3 uHaze;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uTowardSun;
uniform vec3 uSunColour;
uniform int uPointCount;
uniform vec3 uPointPosition[4];
uniform vec3 uPointColour[4];
uniform float uPointRange[4];
out vec4 fragColor;
const vec3 kTowardFill = normalize(vec3(-0.5, 0.3, 0.6));
void main() {
    vec3 n = normalize(vNormal);
    if (uTwoSided != 0 && dot(n, uEye - vWorld) < 0.0) {
        n = -n;
    }
    vec4 base = uVertexColours != 0 ? vColour : uColor;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    light += uSunColour * max(dot(n, uTowardSun), 0.0);
    light += uSunColour * (0.25 * max(dot(n, kTowardFill), 0.0));
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLamp = uPointPosition[i] - vWorld;
        float near = 1.0 - dot(toLamp, toLamp) / (uPointRange[i] * uPointRange[i]);
        float reach = clamp(near, 0.0, 1.0);
        float facing = 0.2 + 0.8 * max(dot(n, normalize(toLamp)), 0.0);
        light += uPointColour[i] * (reach * reach * facing);
    }
    vec3 lit = base.rgb * light;
    float haze = clamp((distance(vWorld, uEye) - 60.0) / 500.0, 0.0, 0.85);
    fragColor = vec4(mix(lit, uHaze, haze), base.a);
}
)";

const char* const kSkyVertex = R"(#version 330 core
out vec2 vScreen;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vScreen = corner * 2.0 - 1.0;
    gl_Position = vec4(vScreen, 1.0, 1.0);
}
)";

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

constexpr Color kGlass{0.12f, 0.16f, 0.22f, 1};
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr Color kHeadlight{1.0f, 0.95f, 0.75f, 1};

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
    constexpr GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glGenVertexArrays(1, &skyArray_);
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    glDeleteBuffers(1, &cubeBuffer_);
    glDeleteVertexArrays(1, &cubeArray_);
    glDeleteVertexArrays(1, &skyArray_);
}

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
    const std::optional<MotionBlurSettings> blur =
        camera != nullptr ? motionBlurOf(*camera, width, height) : std::nullopt;
    if (blur && !offScreen_) {
        offScreen_ = std::make_unique<OffScreen>();
    }
    const bool offScreen = blur && offScreen_->world.bind(width, height);
    if (!offScreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
    drawWorld(engine, camera, width, height);
    if (offScreen) {
        offScreen_->blur.apply(offScreen_->world, *blur, width, height);
    }
    return camera != nullptr;
}

void WorldRenderer::drawWorld(Engine& engine, const Camera* camera, int width, int height) {
    glClearColor(0.1f, 0.12f, 0.18f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const auto& skybox = engine.rendering().skybox;
    const SkyColours sky = skyColoursOf(skybox.get());
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const Mat4 viewProjection =
        camera != nullptr ? camera->projectionMatrix(aspect) * camera->worldToCameraMatrix()
                          : Mat4::perspective(60, aspect, 0.3f, 1000);
    drawSky(sky, viewProjection.inverse());
    if (camera != nullptr) {
        drawMeshes(engine, viewProjection, camera->transform().position(), sky);
    }
}

void WorldRenderer::drawSky(const SkyColours& sky, const Mat4& inverseViewProjection) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    skyProgram_.use();
    skyProgram_.set("uInverseViewProjection", inverseViewProjection);
    skyProgram_.set("uZenith", rgb(sky.zenith));
    skyProgram_.set("uHorizon", rgb(sky.horizon));
    glBindVertexArray(skyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void WorldRenderer::setLights(const SkyColours& sky, const LightRig& rig) {
    meshProgram_.set("uHaze", rgb(sky.horizon));
    meshProgram_.set("uSkyAmbient", sky.skyAmbient);
    meshProgram_.set("uGroundAmbient", sky.groundAmbient);
    meshProgram_.set("uTowardSun", rig.towardSun);
    meshProgram_.set("uSunColour", rig.sunColour);
    meshProgram_.set("uPointCount", rig.pointCount);
    if (rig.pointCount > 0) {
        meshProgram_.setVec3Array("uPointPosition", rig.pointPositions.data(), rig.pointCount);
        meshProgram_.setVec3Array("uPointColour", rig.pointColours.data(), rig.pointCount);
        meshProgram_.setFloatArray("uPointRange", rig.pointRanges.data(), rig.pointCount);
    }
}

void WorldRenderer::drawMeshes(Engine& engine, const Mat4& viewProjection, Vec3 eye,
                               const SkyColours& sky) {
    renderers_.clear();
    engine.scenes().forEachRoot(
        [&](GameObject& root) { root.GetComponentsInChildren(renderers_, false); });
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    meshProgram_.use();
    meshProgram_.set("uViewProjection", viewProjection);
    meshProgram_.set("uEye", eye);
    setLights(sky, lightRigOf(engine, eye, sky));
    glBindVertexArray(cubeArray_);
    seeThrough_.clear();
    for (const MeshRenderer* renderer : renderers_) {
        if (!renderer->enabled() || renderer->material == nullptr ||
            renderer->material->color.a <= 0.0f) {
            continue;
        }
        if (renderer->triangles) {
            triangleMeshes_.draw(meshProgram_, *renderer);
            glBindVertexArray(cubeArray_);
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
    glDepthMask(GL_FALSE);
    for (const MeshRenderer* renderer : seeThrough_) {
        drawRenderer(*renderer);
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void WorldRenderer::drawRenderer(const MeshRenderer& renderer) {
    const Mat4 model = renderer.transform().localToWorld();
    for (const ShapePart& shape : shapeOf(renderer.mesh)) {
        const Color colour = paintOf(shape.paint, *renderer.material);
        meshProgram_.set("uModel", model * shape.placement);
        meshProgram_.set("uColor", Vec4{colour.r, colour.g, colour.b, colour.a});
        glDrawArrays(GL_TRIANGLES, 0, 36);
    }
}

}  // namespace cs
