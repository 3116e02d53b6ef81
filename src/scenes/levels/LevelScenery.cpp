/*
 * Dresses a laid road with props, all written into two triangle meshes that end up on two drawn
 * objects. addLevelScenery chooses the ground or the floating dressing by whether the style has a
 * ground, then adds the gates and attaches the meshes last. The helpers share one Context, whose
 * random stream they draw from in turn, so adding, dropping or moving a draw changes what comes
 * after it. Most things placed beside the road are first measured against the whole road, so that
 * they do not stand on another stretch of it.
 */
#include "scenes/levels/LevelScenery.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "engine/Rendering.h"
#include "engine/TriangleMesh.h"
#include "scenes/levels/RoadClearance.h"
#include "scenes/scenery/DrawnOnly.h"
#include "scenes/scenery/SceneryPalette.h"
#include "scenes/scenery/SceneryProps.h"
#include "scenes/scenery/StreetLamp.h"
#include "scenes/scenery/Terrain.h"

namespace cs {

namespace {

constexpr float kPropStep = 9.0f;       // metres of road between roadside draws
constexpr float kPropClearance = 5.0f;  // a prop's middle from the road's edge, at least
constexpr float kGateClearance = 7.0f;  // from the road up to a gate's beam
constexpr float kPillarStep = 28.0f;    // metres of road between pillars
constexpr float kDistantDrop = 160.0f;  // from the lowest road down to the far ground
// Tries, not a promised number: addIslands drops those that land too near the road.
constexpr int kIslands = 14;
constexpr float kLampStep = 45.0f;  // metres of road between lamps, on alternate sides

// Each writer is built on one of the meshes, so the meshes have to be declared before the writers.
struct Meshes {
    TriangleMesh core;
    TriangleMesh detail;  // left out at the low quality
    LowPolyMesh coreOut{core};
    LowPolyMesh detailOut{detail};
};

// The level, the path and the meshes are held by reference and must outlive it. The random stream
// is its own and moves on with each draw, so helpers that draw take the Context by non-const
// reference.
struct Context {
    const LevelDescription& level;
    const TrackPath& path;
    RoadClearance clearance;
    SceneryRandom random;
    Meshes& meshes;
};

// Made from the level alone, so a level gets the same scenery on every run. Changing the road's
// length, its number of pieces or the finish position gives another seed.
std::uint32_t seedOf(const LevelDescription& level, const TrackPath& path) {
    return std::bit_cast<std::uint32_t>(path.distance()) ^
           (static_cast<std::uint32_t>(level.road.pieces.size()) * 2654435761u) ^
           std::bit_cast<std::uint32_t>(level.finish.at);
}

struct Extent {
    Vec3 min, max;
};

Extent extentOf(const std::vector<PathNode>& nodes) {
    // Starting from the first node, not from zero, keeps the origin out of the box when the road
    // is far from it. There must be at least one node.
    Extent e{nodes.front().position, nodes.front().position};
    for (const PathNode& node : nodes) {
        e.min = {std::min(e.min.x, node.position.x), std::min(e.min.y, node.position.y),
                 std::min(e.min.z, node.position.z)};
        e.max = {std::max(e.max.x, node.position.x), std::max(e.max.y, node.position.y),
                 std::max(e.max.z, node.position.z)};
    }
    return e;
}

// The level's fenced ground, as the level builder lays it.
GroundRect groundOf(const Extent& road, float width, float margin) {
    // Nodes lie on the road's middle, so the width is added to the margin: a width of 10 and a
    // margin of 60 reach 70 m past the outermost nodes.
    const float reach = width + margin;
    return {road.min.x - reach, road.min.z - reach, road.max.x + reach, road.max.z + reach};
}

bool inside(const GroundRect& r, Vec3 p, float inset) {
    return p.x > r.minX + inset && p.x < r.maxX - inset && p.z > r.minZ + inset &&
           p.z < r.maxZ - inset;
}

// Whether a prop there would stand between the finish camera and the line.
bool hidesFinish(const Context& c, float at, float side) {
    const FinishPlacement& finish = c.level.finish;
    // A camera with an across of 0 counts as being on side 1.
    const float cameraSide = finish.camera.across >= 0 ? 1.0f : -1.0f;
    // With the finish at 500 and the camera 20 along, its side is kept clear between 485 and 535.
    return side == cameraSide && at > finish.at - 15 && at < finish.at + finish.camera.along + 15;
}

void addProp(Context& c, Vec3 base, int count) {
    // Every second prop goes to the detail mesh, so the low quality thins the props and does not
    // clear them away.
    LowPolyMesh& out = count % 2 == 0 ? c.meshes.coreOut : c.meshes.detailOut;
    const float kind = c.random.next();
    if (kind < 0.3f) {
        addBroadleafTree(out, base, c.random);
    } else if (kind < 0.6f) {
        addPineTree(out, base, c.random);
    } else if (kind < 0.8f) {
        addBoulder(out, base, c.random);
    } else {
        addBush(out, base, c.random);
    }
}

void addFence(Context& c, float at, float side, float across, float ground) {
    constexpr int kSegments = 5;
    constexpr float kSegment = 5.0f;
    for (int i = 0; i < kSegments; ++i) {
        const float d = at + kSegment * static_cast<float>(i);
        Vec3 from = c.path.at(d).offset(0, side * across, 0);
        Vec3 to = c.path.at(d + kSegment).offset(0, side * across, 0);
        // The path gives the height of the road, while the fence stands on the ground.
        from.y = to.y = ground;
        // Stops here instead of skipping one run, so a fence has no hole in it. It starts 2.5 m
        // from its own road's edge, so less than 2 means a tight bend or another stretch close by.
        if (c.clearance.at(from) < 2.0f || c.clearance.at(to) < 2.0f) {
            return;
        }
        addFenceRun(c.meshes.coreOut, from, to);
    }
}

void addBillboardBeside(Context& c, const RoadPose& pose, float side, float ground) {
    Vec3 base = pose.offset(0, side * (0.5f * pose.width + 6.0f), 0);
    base.y = ground;
    if (c.clearance.at(base) > 4.0f) {
        constexpr Color kFaces[3] = {palette::kRed, palette::kBlue, palette::kYellow};
        // Scaling by 2.99 and not 3 keeps the index at 2 or below even for a draw of exactly 1.
        const auto face = static_cast<std::size_t>(c.random.next() * 2.99f);
        addBillboard(c.meshes.coreOut, base, pose.heading + 180.0f + 45.0f * side, kFaces[face]);
    }
}

void addRoadside(Context& c, const GroundRect& ground, float groundTop) {
    int count = 0;
    for (float at = 0; at < c.path.distance(); at += kPropStep) {
        const RoadPose pose = c.path.at(at);
        for (const float side : {-1.0f, 1.0f}) {
            // Skipped before anything is drawn, so moving the finish or its camera also changes
            // the props further on.
            if (hidesFinish(c, at, side)) {
                continue;
            }
            // Below 0.05 is a fence, from there to 0.08 a billboard, and the rest a prop.
            const float roll = c.random.next();
            if (roll < 0.05f) {
                addFence(c, at, side, 0.5f * pose.width + 2.5f, groundTop);
                continue;
            }
            if (roll < 0.08f) {
                addBillboardBeside(c, pose, side, groundTop);
                continue;
            }
            const float spread = c.random.next();
            // Squaring the spread crowds props towards the road: 0.5 gives 4 + 8.5 = 12.5 m from
            // the edge, and 1 gives 38 m.
            Vec3 base =
                pose.offset(0, side * (0.5f * pose.width + 4.0f + 34.0f * spread * spread), 0);
            base.y = groundTop;
            if (inside(ground, base, 3.0f) && c.clearance.at(base) > kPropClearance) {
                // Counted only when placed, so rejected spots do not upset the alternation between
                // the two meshes.
                addProp(c, base, count++);
            }
        }
    }
}

// Lamps along the road's edge, their heads over it well above a car, lit after dark.
void addRoadLamps(Context& c, float groundTop) {
    float side = 1.0f;
    for (float at = c.level.spawn.at + 20.0f; at < c.path.distance(); at += kLampStep) {
        const RoadPose pose = c.path.at(at);
        Vec3 base = pose.offset(0, side * (0.5f * pose.width + 1.6f), 0);
        base.y = groundTop;
        // Lamps stand on the ground, so they are left out where the road's middle is 1 m or more
        // above it.
        if (!hidesFinish(c, at, side) && c.clearance.at(base) > 1.2f &&
            pose.position.y < groundTop + 1.0f) {
            addStreetLamp(c.meshes.coreOut, base, pose.right() * -side);
        }
        // Changes sides even when a lamp was left out, so each position along the road keeps its
        // side.
        side = -side;
    }
}

void addGrandstandBeside(Context& c, float at, float side, float ground) {
    constexpr float kLength = 28.0f;
    const RoadPose pose = c.path.at(at);
    Vec3 base = pose.offset(0, side * (0.5f * pose.width + 7.0f), 0);
    base.y = ground;
    // Both ends are tested as well as the middle, 14 m of road either way, because a bend can
    // bring the road into a stand whose middle is clear.
    Vec3 before = c.path.at(at - 0.5f * kLength).offset(0, side * (0.5f * pose.width + 7.0f), 0);
    Vec3 after = c.path.at(at + 0.5f * kLength).offset(0, side * (0.5f * pose.width + 7.0f), 0);
    if (c.clearance.at(base) > 5.0f && c.clearance.at(before) > 5.0f &&
        c.clearance.at(after) > 5.0f) {
        addGrandstand(c.meshes.coreOut, base, pose.heading - 90.0f * side, kLength);
    }
}

void addGates(Context& c) {
    const RoadPose start = c.path.at(c.level.spawn.at + 12.0f);
    const RoadPose finish = c.path.at(c.level.finish.at);
    // The foot is sunk half a metre and the height grows by the same, so the beam stays
    // kGateClearance above the road.
    addRoadGate(c.meshes.coreOut, start.position - Vec3{0, 0.5f, 0}, start.heading,
                start.width + 3.0f, kGateClearance + 0.5f, false);
    addRoadGate(c.meshes.coreOut, finish.position - Vec3{0, 0.5f, 0}, finish.heading,
                finish.width + 3.0f, kGateClearance + 0.5f, true);
}

void dressGroundLevel(Context& c, const GroundStyle& style) {
    const float top = c.level.style.track.groundTop;
    const Extent road = extentOf(c.path.nodes());
    HillField hills;
    hills.flat = groundOf(road, c.level.style.track.width, style.margin);
    hills.top = top;
    hills.seed = static_cast<std::uint32_t>(c.random.next() * 65535);
    addHills(c.meshes.core, hills, 26.0f);
    addRoadside(c, hills.flat, top);
    addRoadLamps(c, top);
    const float cameraSide = c.level.finish.camera.across >= 0 ? 1.0f : -1.0f;
    // The stand by the finish goes on the side away from the camera.
    addGrandstandBeside(c, c.level.finish.at - 22.0f, -cameraSide, top);
    addGrandstandBeside(c, c.level.spawn.at + 40.0f, 1.0f, top);
}

// Whether the road at `at` is a plain deck a pillar can hold up, with no other road under it.
bool pillarFits(const Context& c, const RoadPose& pose, float at) {
    // For an up vector of length 1 this is a tilt of about 18 degrees.
    if (pose.surfaceUp.y < 0.95f) {
        return false;
    }
    for (const PathNode& node : c.path.nodes()) {
        // The first node at or past `at` speaks for this spot, which relies on the nodes being in
        // order of distance.
        if (node.distance >= at) {
            if (node.gap || node.held) {
                return false;
            }
            break;
        }
    }
    for (const PathNode& node : c.path.nodes()) {
        const float dx = node.position.x - pose.position.x;
        const float dz = node.position.z - pose.position.z;
        const float reach = 0.5f * node.width + 3.0f;
        // Nodes within 40 m along the road are the deck's own stretch, which on a slope is also
        // lower and close by. With a width of 10, a lower node less than 8 m away in plan rules
        // the pillar out.
        if (std::abs(node.distance - at) > 40.0f && node.position.y < pose.position.y &&
            dx * dx + dz * dz < reach * reach) {
            return false;
        }
    }
    return true;
}

void addPillars(Context& c, float floor) {
    const float thickness = c.level.style.track.thickness;
    for (float at = c.level.spawn.at; at < c.path.distance(); at += kPillarStep) {
        const RoadPose pose = c.path.at(at);
        if (pillarFits(c, pose, at)) {
            Vec3 base = pose.position;
            base.y = floor;
            // The top ends just below the slab: a road at 20 with a thickness of 0.5 gives 19.45.
            addPillar(c.meshes.coreOut, base, pose.position.y - thickness - 0.05f, pose.heading,
                      2.4f, 0.7f * pose.width);
        }
    }
}

void addIslands(Context& c, const Extent& road) {
    for (int i = 0; i < kIslands; ++i) {
        // Braces fix the order of the draws as x, y, z; as plain function arguments their order
        // would be unspecified.
        const Vec3 top{c.random.range(road.min.x - 220.0f, road.max.x + 220.0f),
                       road.min.y + c.random.range(-70.0f, 25.0f),
                       c.random.range(road.min.z - 220.0f, road.max.z + 220.0f)};
        const float radius = c.random.range(6.0f, 16.0f);
        if (c.clearance.at(top) > radius + 30.0f) {
            addFloatingIsland(i % 2 == 0 ? c.meshes.coreOut : c.meshes.detailOut, top, radius,
                              c.random);
        }
    }
}

void dressFloatingLevel(Context& c) {
    const Extent road = extentOf(c.path.nodes());
    DistantGround ground;
    ground.centreX = 0.5f * (road.min.x + road.max.x);
    ground.centreZ = 0.5f * (road.min.z + road.max.z);
    // The ground is a square, so half the longer side is used for both axes: a road 400 by 200
    // gives 200 + 700 = 900.
    ground.halfSide = std::max(road.max.x - road.min.x, road.max.z - road.min.z) * 0.5f + 700.0f;
    ground.y = road.min.y - kDistantDrop;
    ground.seed = static_cast<std::uint32_t>(c.random.next() * 65535);
    addDistantGround(c.meshes.core, ground, 64.0f);
    // The far ground's height is where the pillars stand, so it has to be set first.
    addPillars(c, ground.y);
    addIslands(c, road);
}

void attach(GameObject& object, const char* mesh, TriangleMesh& triangles) {
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    // The triangles are moved out of the caller's mesh, so nothing may be added to it afterwards.
    renderer.triangles = std::make_shared<const TriangleMesh>(std::move(triangles));
}

}  // namespace

void addLevelScenery(GameObject& root, const LevelDescription& level, const TrackPath& path) {
    if (!worldIsDrawn(root)) {
        return;
    }
    // Declared before the Context, which refers to it.
    Meshes meshes;
    Context context{level, path, RoadClearance(path.nodes()), SceneryRandom(seedOf(level, path)),
                    meshes};
    if (level.style.ground) {
        dressGroundLevel(context, *level.style.ground);
    } else {
        dressFloatingLevel(context);
    }
    addGates(context);
    GameObject& scenery = root.createChild("Scenery");
    attach(scenery, "scenery", meshes.core);
    attach(scenery.createChild("SceneryDetail"), "scenery-detail", meshes.detail);
}

}  // namespace cs
