/*
 * Turns a level description into game objects under one root. buildLevel takes the placements in
 * order and, before placing each, has RoadLayer lay enough pieces for the path to reach its far
 * end; the finish follows, then the leftover road. The end wall, spawn, driving line, ground,
 * crash floor and scenery come last, with the whole path laid. RoadLayer and the Dressing share
 * one TrackPath and one list of jumps, so each placement sees the road and ramps laid so far.
 */
#include "scenes/levels/TrackBuilder.h"

#include <algorithm>
#include <vector>

#include "scenes/levels/DrivingLine.h"
#include "scenes/levels/LevelScenery.h"
#include "scenes/levels/SweptPieces.h"
#include "scenes/levels/TrackDressing.h"
#include "scenes/levels/TrackKit.h"
#include "scenes/levels/TrackPath.h"

namespace cs {

namespace {
constexpr float kLinePastFinish = 25.0f;
constexpr float kEndWallHeight = 1.5f;
constexpr float kEndWallDepth = 1.0f;
constexpr float kCrashFloorHeight = 4.0f;
constexpr float kSweptLead = 8.0f;  // of road easing into a half-pipe's, pipe's or bridge's shape

// The road's footprint in root coordinates.
struct TrackBounds {
    Vec3 min;
    Vec3 max;
};

}  // namespace

namespace {
// A piece whose shape is not the road's own eases into it and back out over a few metres.
std::vector<RoadPiece> sweptRun(const Piece& piece, float width, bool onGround) {
    const RoadPiece road = roadPieceOf(piece, width, onGround);
    // A flat piece as wide as the road around it needs no easing and goes in alone. Any other gets
    // an 8-metre straight at each end, so it takes up 16 metres more road than the piece itself.
    if (road.section.kind == SectionKind::Flat && road.section.width == width) {
        return {road};
    }
    return {straightPiece(kSweptLead, width), road, straightPiece(kSweptLead, width)};
}
}  // namespace

void layPiece(TrackPath& path, const Piece& piece, const TrackStyle& style,
              std::vector<JumpSpan>& jumps) {
    // A width of zero or less means the style's width. The speed is worked out from the width
    // settled here, so the order matters.
    float width = piece.width > 0 ? piece.width : style.width;
    float speed = cruiseSpeed(piece, width);
    switch (piece.shape) {
        case PieceShape::Straight:
            path.straight(piece.length, width, speed);
            break;
        case PieceShape::Curve:
            path.curve(piece.turn, piece.radius, width, speed);
            break;
        case PieceShape::Chicane:
            path.curve(piece.turn, piece.radius, width, speed);
            // The middle bend undoes the first and swings as far the other way. With a turn of 30
            // the heading goes 0, 30, -30, 0, so the road ends on its old heading and its old
            // line.
            path.curve(-2 * piece.turn, piece.radius, width, speed);
            path.curve(piece.turn, piece.radius, width, speed);
            break;
        case PieceShape::Hill:
            path.hill(piece.length, piece.rise, width, speed);
            break;
        case PieceShape::Jump:
            // The span is kept so that a stunt zone placed later can find the ramp beneath it.
            jumps.push_back(path.jump(piece.gap, width, speed, kLandingSpeed));
            break;
        default:
            path.swept(sweptRun(piece, width, style.reachesGround), speed);
            break;
    }
}

namespace {

// Lays the road piece by piece, only as far as what is placed next needs it: the level's objects
// are made in the order a car meets them.
struct RoadLayer {
    TrackPath& path;
    const std::vector<Piece>& pieces;
    const TrackStyle& style;
    std::size_t laid = 0;
    std::vector<JumpSpan> jumps;

    void layTo(float distance) {
        // Whole pieces are laid, so the road usually ends beyond `distance`: with 50-metre
        // straights, a request for 120 lays up to 150. When the pieces run out first the loop just
        // stops, and TrackPath::at continues the last stretch in a straight line.
        while (laid < pieces.size() && path.distance() < distance) {
            layPiece(path, pieces[laid++], style, jumps);
        }
    }
    void layAll() {
        while (laid < pieces.size()) {
            layPiece(path, pieces[laid++], style, jumps);
        }
    }
};

float farthestOf(const Placement& p) {
    switch (p.kind) {
        case PlacementKind::Coins:
            // The first coin sits at `at` itself, so five coins 4 apart from 100 end at 116, not
            // 120.
            return p.at + p.spacing * static_cast<float>(p.count - 1);
        case PlacementKind::SpeedZone:
            return p.at + p.length;
        case PlacementKind::CrashZone:
            return p.to;
        default:
            return p.at;
    }
}

void addEndWall(GameObject& road, const TrackPath& path, const TrackStyle& style) {
    // Half the depth ahead and half the height up puts the wall's near face on the road's last
    // point and its foot on the surface.
    RoadPose end = path.at(path.distance());
    Vec3 size{style.width, kEndWallHeight, kEndWallDepth};
    addSolidBox(road, "EndWall",
                {end.offset(size.z * 0.5f, 0, size.y * 0.5f), end.rotation(), size}, style.ramp);
}

void placeSpawn(GameObject& spawn, const TrackPath& path, const SpawnPlacement& at) {
    RoadPose road = path.at(at.at);
    spawn.transform().setLocalPosition(road.offset(0, at.across, at.height));
    // On a heading of exactly 0 the spawn keeps the rotation it was created with.
    if (road.heading != 0) {
        spawn.transform().setLocalRotation(road.rotation());
    }
}

TrackBounds boundsOf(const std::vector<PathNode>& nodes, float margin) {
    // Needs at least one node to start from; a TrackPath has its spawn node from construction.
    TrackBounds b{nodes.front().position, nodes.front().position};
    for (const PathNode& node : nodes) {
        b.min = {std::min(b.min.x, node.position.x), std::min(b.min.y, node.position.y),
                 std::min(b.min.z, node.position.z)};
        b.max = {std::max(b.max.x, node.position.x), std::max(b.max.y, node.position.y),
                 std::max(b.max.z, node.position.z)};
    }
    // The nodes are centre-line points, so the box grows sideways to take in the road's width.
    // Height is left alone because the crash floor measures its depth from the lowest node.
    b.min = b.min - Vec3{margin, 0, margin};
    b.max = b.max + Vec3{margin, 0, margin};
    return b;
}

// A fence round the ground's edge, so no car drives off the world.
void addGroundFence(GameObject& root, Vec3 centre, Vec3 size, float top) {
    constexpr float kHeight = 1.5f;
    constexpr float kThickness = 1.0f;
    constexpr Color kFence{0.55f, 0.45f, 0.35f, 1};
    const float y = top + kHeight * 0.5f;
    // Both pairs are one thickness longer than the ground, which closes the corners: on ground 100
    // wide this wall reaches 50.5 each way, level with the outer faces of the side walls centred
    // at 50.
    const Vec3 alongX{size.x + kThickness, kHeight, kThickness};
    const Vec3 alongZ{kThickness, kHeight, size.z + kThickness};
    for (float side : {-1.0f, 1.0f}) {
        addSolidBox(root, "GroundFence",
                    {{centre.x, y, centre.z + side * size.z * 0.5f}, Quat::identity(), alongX},
                    kFence);
        addSolidBox(root, "GroundFence",
                    {{centre.x + side * size.x * 0.5f, y, centre.z}, Quat::identity(), alongZ},
                    kFence);
    }
}

void addGround(GameObject& root, const TrackBounds& road, const GroundStyle& ground, float top) {
    Vec3 centre = (road.min + road.max) * 0.5f;
    // Hangs the slab below `top`, so its upper face, where the fence stands, lies exactly at that
    // height.
    centre.y = top - ground.thickness * 0.5f;
    Vec3 size{road.max.x - road.min.x + 2 * ground.margin, ground.thickness,
              road.max.z - road.min.z + 2 * ground.margin};
    addSolidBox(root, "Ground", {centre, Quat::identity(), size}, ground.colour);
    addGroundFence(root, centre, size, top);
}

void addCrashFloor(GameObject& root, const TrackBounds& bounds, const CrashFloorStyle& floor) {
    Vec3 centre = (bounds.min + bounds.max) * 0.5f;
    // The zone's top lies `depth` under the lowest centre-line point. With that point at 0 and a
    // depth of 5, the centre is at -7 and the box spans -9 to -5.
    centre.y = bounds.min.y - floor.depth - kCrashFloorHeight * 0.5f;
    Vec3 size{bounds.max.x - bounds.min.x + 2 * floor.margin, kCrashFloorHeight,
              bounds.max.z - bounds.min.z + 2 * floor.margin};
    addCrashZone(root, "CrashFloor", {centre, Quat::identity(), size});
}
}  // namespace

void buildLevel(GameObject& root, const LevelDescription& level) {
    const TrackStyle& style = level.style.track;
    GameObject& road = root.createChild("Track");
    GameObject& pickups = root.createChild("Pickups");
    GameObject& markers = root.createChild("Markers");
    GameObject& spawn = root.createChild("SpawnPoint");
    TrackPath path(road, style);
    // Must come before any piece: the apron runs back from the path's current end, which is the
    // spawn only until the first piece is laid.
    path.apron(level.road.apron);
    RoadLayer layer{path, level.road.pieces, style, 0, {}};
    // Holds references to the path and to the layer's jumps, so it follows them as they grow; both
    // must outlive it.
    const Dressing dressing{pickups, markers, path, layer.jumps};
    for (const Placement& placement : level.placements) {
        // The road has to reach the placement first. Otherwise its pose would be read off a
        // straight continuation of the last piece instead of the bend or hill that belongs there.
        layer.layTo(farthestOf(placement));
        place(dressing, placement);
    }
    layer.layTo(level.finish.at);
    placeFinish(dressing, level.finish);
    // Lays whatever lies beyond the finish. The end wall stands at the path's last point, so it
    // has to wait for this.
    layer.layAll();
    addEndWall(road, path, style);
    placeSpawn(spawn, path, level.spawn);
    auto& line = root.createChild("Waypoints").AddComponent<TrackWaypoints>();
    fillDrivingLine(line, path.nodes(), level.finish.at + kLinePastFinish);
    TrackBounds bounds = boundsOf(path.nodes(), style.width);
    if (level.style.ground) {
        addGround(root, bounds, *level.style.ground, style.groundTop);
    }
    addCrashFloor(root, bounds, level.style.crashFloor);
    addLevelScenery(root, level, path);
}

}  // namespace cs
