/*
 * Builds a quad on the ground under each car and draws them all in one blended call. For each car
 * the cubes and the scenery are both probed and the stronger blob is kept; its corners go into
 * vertices_, which upload() copies to the GL buffer. The corners are already in world space, so
 * the view-projection is the one uniform set. Construction, drawing and destruction all need the
 * GL context current.
 */
#include "app/desktop/render/BlobShadows.h"

#include <algorithm>
#include <array>

#include "app/desktop/render/GroundProbe.h"
#include "app/desktop/render/WorldShaders.h"
#include "engine/Physics.h"

namespace cs {

namespace {

// Position (3), then u, v and strength (3). pushCorner(), the attribute pointers and the draw
// count all rely on this layout.
constexpr GLsizei kFloatsPerVertex = 6;

void pushCorner(std::vector<float>& out, const BlobShape& blob, float u, float v) {
    const Vec3 p = blob.centre + blob.side * u + blob.along * v;
    out.insert(out.end(), {p.x, p.y, p.z, u, v, blob.strength});
}

void pushBlob(std::vector<float>& out, const BlobShape& blob) {
    // Two triangles that share the diagonal from (-1, -1) to (1, 1).
    constexpr std::array<std::array<float, 2>, 6> kCorners{
        {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};
    for (const auto& corner : kCorners) {
        pushCorner(out, blob, corner[0], corner[1]);
    }
}

Vec3 unit(Vec3 v) {
    // A vector without length has no direction, so the world's down stands in and the division by
    // zero is avoided.
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : Vec3{0, -1, 0};
}

// The physics world's scenery along the car's own down: the swept roads (loops, banks, pipes)
// as well as the boxes, on whatever side of the car they lie.
std::optional<GroundHit> sceneryUnder(const Mat4& car, const PhysicsWorld& scenery) {
    const Vec3 centre = car.transformPoint({0, 0, 0});
    // Taken from the car's own matrix, so for a car upside down this ray points up at the road
    // above it.
    const Vec3 down = unit(centre - car.transformPoint({0, 1, 0}));
    const std::optional<PhysicsWorld::SceneryHit> hit =
        scenery.hitOnScenery(centre, centre + down * kBlobReach);
    if (!hit) {
        return std::nullopt;
    }
    // Turned to face the car, whichever side of the surface the hit reported.
    const Vec3 normal = dot(hit->normal, down) > 0.0f ? hit->normal * -1.0f : hit->normal;
    // Keeps surfaces whose normal is within about 72 degrees of the car's up, as cos 72.5 is
    // roughly 0.3.
    if (dot(normal, down) > -0.3f) {
        return std::nullopt;  // met edge on: a wall beside the car, not a floor under it
    }
    const float drop = hit->fraction * kBlobReach;
    return GroundHit{centre + down * drop, normal, drop};
}

std::optional<BlobShape> blobFor(const Mat4& car, const CubeDrawList& list,
                                 const PhysicsWorld* scenery) {
    std::optional<GroundHit> ground =
        scenery != nullptr ? sceneryUnder(car, *scenery) : std::nullopt;
    const std::optional<BlobShape> onCubes = blobUnder(car, list.solid());
    if (!ground) {
        return onCubes;
    }
    const std::optional<BlobShape> onScenery = blobOn(car, *ground);
    // With only one of the two found, that one is used; with neither, the car gets no blob.
    if (!onCubes || !onScenery) {
        return onScenery ? onScenery : onCubes;
    }
    return onCubes->strength > onScenery->strength ? onCubes : onScenery;  // the nearer
}

}  // namespace

BlobShadows::BlobShadows()
    : program_(kBlobVertex, kBlobFragment), viewProjection_(program_.uniform("uViewProjection")) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

BlobShadows::~BlobShadows() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
}

// Over the solid world, under the see-through one: the blob darkens what is drawn, keeps the
// blur's mask in the alpha and writes no depth.
void BlobShadows::draw(const CubeDrawList& list, const Mat4& viewProjection,
                       const PhysicsWorld* scenery) {
    vertices_.clear();
    for (const Mat4& car : list.cars()) {
        if (const std::optional<BlobShape> blob = blobFor(car, list, scenery)) {
            pushBlob(vertices_, *blob);
        }
    }
    if (vertices_.empty()) {
        return;
    }
    upload();
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m.data());
    glEnable(GL_BLEND);
    // Zero and one for the alpha leave the stored value as it was, whatever the blob's strength.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the quads slightly nearer in depth, so they do not flicker against the ground they lie
    // on.
    glPolygonOffset(-1.0f, -1.0f);
    // On loops and banks a quad may turn either face to the camera, so both are drawn.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(array_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Must be on again before the next depth clear, which the mask would otherwise block.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void BlobShadows::upload() {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (vertices_.size() > capacity_) {
        // At least doubles, so a growing number of cars seldom reallocates. One car takes 36
        // floats; going from room for 72 to three cars' 108 allocates 144.
        capacity_ = std::max(vertices_.size(), 2 * capacity_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(float)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                    vertices_.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace cs
