/*
 * Builds the sun's view matrix and draws the world's depth through it into a square texture. A
 * frame goes through render, which sets the state and draws the cubes, then useForTriangles for
 * the meshes, then finish. The same matrix has to serve both programs, or cubes and meshes would
 * land in different places on the map.
 */
#include "app/desktop/render/ShadowMap.h"

#include <array>
#include <cmath>

#include "app/desktop/render/WorldShaders.h"

namespace cs {

namespace {

constexpr float kShadowDepth = 200.0f;  // metres the map reaches toward and away from the sun

Vec3 unit(Vec3 v) {
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : Vec3{0, 1, 0};
}

// Rounds to the nearest multiple of the step: 7.3 with step 0.5 is 14.6 steps, rounded to 15,
// which gives 7.5.
float snapped(float value, float step) {
    return std::round(value / step) * step;
}

}  // namespace

Mat4 sunShadowMatrix(Vec3 towardSun, Vec3 centre, float radius, int mapSide) {
    const Vec3 back = unit(towardSun);  // the view looks along -back: away from the sun
    // With the sun almost overhead the usual up is nearly parallel to the view, and their cross
    // product would shrink towards zero; the x axis takes over there.
    const Vec3 up = std::abs(back.y) > 0.99f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 right = unit(cross(up, back));
    const Vec3 above = cross(back, right);
    // The width of one texel in the world: radius 50 on a map 1024 wide gives 100 / 1024, about
    // 0.1 metres.
    const float texel = 2.0f * radius / static_cast<float>(mapSide);
    const float x = snapped(dot(centre, right), texel);
    const float y = snapped(dot(centre, above), texel);
    // The depth is not snapped, as moving along the view does not shift the shadows' edges across
    // the texels.
    const float z = dot(centre, back);
    Mat4 m = Mat4::identity();
    const std::array<Vec3, 3> rows{right * (1.0f / radius), above * (1.0f / radius),
                                   back * (-1.0f / kShadowDepth)};
    // The shifts bring the snapped centre to the origin. Along the depth the centre lands on 0,
    // and a point 100 metres nearer the sun on -100 / 200 = -0.5, so smaller depths are closer to
    // the sun.
    const std::array<float, 3> shifts{-x / radius, -y / radius, z / kShadowDepth};
    // Only the upper three rows are filled; the identity's last row keeps w at 1, as an
    // orthographic view needs.
    for (int r = 0; r < 3; ++r) {
        const Vec3 row = rows[static_cast<std::size_t>(r)];
        m.at(r, 0) = row.x;
        m.at(r, 1) = row.y;
        m.at(r, 2) = row.z;
        m.at(r, 3) = shifts[static_cast<std::size_t>(r)];
    }
    return m;
}

ShadowMap::ShadowMap()
    : program_(kShadowVertex, kShadowFragment),
      triangleProgram_(kShadowTriangleVertex, kShadowFragment),
      shadowMatrix_(program_.uniform("uShadowMatrix")),
      triangleShadowMatrix_(triangleProgram_.uniform("uShadowMatrix")) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSide, kShadowMapSide, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Beyond the map nothing is in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // A border depth of 1 is the farthest there is, so the less-or-equal comparison passes for
    // depths up to 1.
    constexpr std::array<float, 4> kFar{1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, kFar.data());
    // Sampling returns the result of comparing depths rather than the depth itself, so the shader
    // must read this through a shadow sampler.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // The framebuffer has no colour attachment, so drawing and reading colour are both switched
    // off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

// Pushed back a little along the depth, by more on faces the sun grazes, so that a lit face
// does not shadow itself.
void ShadowMap::render(const CubeBatch& cubes, const Mat4& shadowMatrix) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kShadowMapSide, kShadowMapSide);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // Faces are drawn whichever way they wind, so solid and mirrored cubes can share one state.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    program_.use();
    glUniformMatrix4fv(shadowMatrix_, 1, GL_FALSE, shadowMatrix.m.data());
    cubes.draw(CubeBatch::Group::Solid);
    cubes.draw(CubeBatch::Group::Mirrored);
}

// Relies on the framebuffer, viewport and depth state render left, so call it after render and
// before finish.
const GlProgram& ShadowMap::useForTriangles(const Mat4& shadowMatrix) const {
    triangleProgram_.use();
    glUniformMatrix4fv(triangleShadowMatrix_, 1, GL_FALSE, shadowMatrix.m.data());
    return triangleProgram_;
}

// Ends the polygon offset, which would otherwise push back the depth of whatever is drawn next.
// The framebuffer and viewport stay the map's until the caller sets others.
void ShadowMap::finish() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace cs
