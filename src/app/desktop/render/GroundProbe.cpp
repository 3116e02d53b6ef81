/*
 * Casts a ray straight down from a point through a list of transformed unit cubes, and shapes a
 * car's blob shadow from the nearest face it meets. groundBelow drops far cubes with a cheap
 * sphere test, then moves the ray into each remaining cube's own space, where the cube is a plain
 * box. blobUnder runs that search from the car's origin and hands the hit to blobOn, which can
 * also be called with a hit found elsewhere. Nothing is kept between calls.
 */
#include "app/desktop/render/GroundProbe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cs {

namespace {

constexpr float kBlobStrength = 0.55f;   // the darkest a blob gets, right under a car
constexpr float kBlobHalfWidth = 1.25f;  // in the car's own units: its body is 2 wide, 4.4 long
constexpr float kBlobHalfLength = 2.6f;
constexpr float kAboveGround = 0.03f;

Vec3 column(const std::array<float, 16>& m, int c) {
    const auto at = static_cast<std::size_t>(4 * c);
    return {m[at], m[at + 1], m[at + 2]};
}

// A zero vector has no direction, so it gives straight up instead of dividing by zero.
Vec3 unit(Vec3 v) {
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : Vec3{0, 1, 0};
}

// Far from the ray's line, or wholly above where it starts.
bool missesQuickly(const CubeInstance& cube, Vec3 from) {
    const Vec3 centre = column(cube.model, 3);
    const Vec3 a = column(cube.model, 0);
    const Vec3 b = column(cube.model, 1);
    const Vec3 c = column(cube.model, 2);
    // Half the diagonal of a box whose edges are the model's three axes: an unscaled cube gives
    // 0.5 * sqrt(3), about 0.87. A vertical ray further than this from the centre, measured on the
    // ground plane, cannot touch the box.
    const float radius = 0.5f * std::sqrt(dot(a, a) + dot(b, b) + dot(c, c));
    const float dx = centre.x - from.x;
    const float dz = centre.z - from.z;
    return dx * dx + dz * dz > radius * radius || centre.y - radius > from.y;
}

struct Entry {
    float distance;
    int axis;
    float side;
};

// Where the ray from `origin` along `direction` (the cube's own space) enters the unit cube.
std::optional<Entry> entryInto(Vec3 origin, Vec3 direction) {
    const std::array<float, 3> o{origin.x, origin.y, origin.z};
    const std::array<float, 3> d{direction.x, direction.y, direction.z};
    Entry entry{-std::numeric_limits<float>::infinity(), 0, 1.0f};
    float leave = std::numeric_limits<float>::infinity();
    // Each axis bounds the cube between two planes. The ray is inside the cube from the last plane
    // pair it enters until the first it leaves, so the latest entry wins and also names the face.
    for (std::size_t i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes never crosses them: it either misses the cube or
        // is not limited by this axis, and dividing by d[i] would be meaningless.
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(o[i]) > 0.5f) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (-0.5f - o[i]) / d[i];
        float t1 = (0.5f - o[i]) / d[i];
        // Moving towards plus, the ray meets the -0.5 face first, so the outward side is -1. This
        // has to be read before the swap, which loses the order.
        const float side = t0 < t1 ? -1.0f : 1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        if (t0 > entry.distance) {
            entry = {t0, static_cast<int>(i), side};
        }
        leave = std::min(leave, t1);
    }
    // Entering after leaving is a miss; a negative entry means the ray starts inside the cube or
    // already past it.
    if (entry.distance > leave || entry.distance < 0.0f) {
        return std::nullopt;
    }
    return entry;
}

Vec3 worldNormal(const CubeInstance& cube, int axis, float side) {
    const Vec3 a = column(cube.model, 0);
    const Vec3 b = column(cube.model, 1);
    const Vec3 c = column(cube.model, 2);
    // Cross products of the other two axes stay perpendicular to the face under uneven scaling,
    // where the transformed axis itself may not. A mirrored model turns them inward, which
    // `handed` undoes.
    const std::array<Vec3, 3> cofactor{cross(b, c), cross(c, a), cross(a, b)};
    const float handed = dot(a, cross(b, c)) < 0.0f ? -1.0f : 1.0f;
    return unit(cofactor[static_cast<std::size_t>(axis)] * (side * handed));
}

}  // namespace

std::optional<GroundHit> groundBelow(Vec3 from, std::span<const CubeInstance> cubes, float reach) {
    std::optional<GroundHit> nearest;
    for (const CubeInstance& cube : cubes) {
        if (cube.car != 0.0f || missesQuickly(cube, from)) {
            continue;
        }
        Mat4 model;
        model.m = cube.model;
        const Mat4 inverse = model.inverse();
        const Vec3 origin = inverse.transformPoint(from);
        // Deliberately not normalised: it is one world unit down seen in cube space, so entry
        // distances come out in world units. For a cube of side 2 at the origin and a start at y =
        // 5, the origin becomes 2.5 and the direction -0.5, giving (0.5 - 2.5) / -0.5 = 4, and the
        // hit lies at y = 1.
        const Vec3 direction = inverse.transformPoint(from + Vec3{0, -1, 0}) - origin;
        const std::optional<Entry> entry = entryInto(origin, direction);
        if (!entry || entry->distance > reach || (nearest && entry->distance >= nearest->drop)) {
            continue;
        }
        nearest = GroundHit{from + Vec3{0, -entry->distance, 0},
                            worldNormal(cube, entry->axis, entry->side), entry->distance};
    }
    return nearest;
}

std::optional<BlobShape> blobUnder(const Mat4& car, std::span<const CubeInstance> cubes) {
    const std::optional<GroundHit> ground =
        groundBelow(car.transformPoint({0, 0, 0}), cubes, kBlobReach);
    // A normal with y of 0.2 or less is a face steeper than about 78 degrees. blobOn does not make
    // this test itself.
    if (!ground || ground->normal.y <= 0.2f) {
        return std::nullopt;
    }
    return blobOn(car, *ground);
}

std::optional<BlobShape> blobOn(const Mat4& car, const GroundHit& ground) {
    const Vec3 centre = car.transformPoint({0, 0, 0});
    const Vec3 n = ground.normal;
    const Vec3 forward = car.transformPoint({0, 0, 1}) - centre;
    const Vec3 across = car.transformPoint({1, 0, 0}) - centre;
    if (ground.drop >= kBlobReach) {
        return std::nullopt;
    }
    // Takes out the part of forward that points along the normal, so the ellipse lies flat on a
    // slope while still following the car's heading.
    const Vec3 along = unit(forward - n * dot(forward, n));
    const Vec3 side = cross(n, along);
    BlobShape blob;
    blob.centre = ground.point + n * kAboveGround;
    blob.side = side * (kBlobHalfWidth * across.length());
    blob.along = along * (kBlobHalfLength * forward.length());
    // Fades linearly to zero at kBlobReach: a drop of 6 gives 0.55 * (1 - 6 / 12) = 0.275.
    blob.strength = kBlobStrength * (1.0f - ground.drop / kBlobReach);
    return blob;
}

}  // namespace cs
