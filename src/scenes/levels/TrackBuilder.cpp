#include "scenes/levels/TrackBuilder.h"

#include <algorithm>

#include "scenes/levels/DrivingLine.h"
#include "scenes/levels/TrackDressing.h"
#include "scenes/levels/TrackKit.h"
#include "scenes/levels/TrackPath.h"

namespace cs {

namespace {
constexpr float kApron = 15.0f;
constexpr float kSpawnHeight = 1.0f;
constexpr float kRunOff = 80.0f;
constexpr float kLinePastFinish = 25.0f;
constexpr float kEndWallHeight = 1.5f;
constexpr float kEndWallDepth = 1.0f;
constexpr float kGapZoneBelow = 5.0f;  // from the lip to the top of the crash zone
constexpr float kGapZoneHeight = 6.0f;
constexpr float kGapZoneWider = 20.0f;
constexpr float kCrashFloorHeight = 4.0f;

void addGapCrashZone(GameObject& parent, const TrackPath& path, const JumpSpan& jump) {
    RoadPose middle = path.at((jump.gapStart + jump.gapEnd) * 0.5f);
    float gap = jump.gapEnd - jump.gapStart;
    Vec3 centre = middle.offset(0, 0, -kGapZoneBelow - kGapZoneHeight * 0.5f);
    addCrashZone(parent, "GapCrashZone",
                 {centre, middle.rotation(), {middle.width + kGapZoneWider, kGapZoneHeight, gap}});
}

PieceSpan layJump(TrackPath& path, const Piece& piece, float width, GameObject& hazards) {
    float start = path.distance();
    JumpSpan jump = path.jump(piece.gap, width, cruiseSpeed(piece, width), kLandingSpeed);
    addGapCrashZone(hazards, path, jump);
    float stuntAt = (jump.rampStart + jump.gapStart) * 0.5f;
    return {start, path.distance(), jump.gapEnd, stuntAt, jump.ramp};
}

void layRoad(TrackPath& path, const Piece& piece, float width) {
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
            path.curve(-2 * piece.turn, piece.radius, width, speed);
            path.curve(piece.turn, piece.radius, width, speed);
            break;
        case PieceShape::Hill:
            path.hill(piece.length, piece.rise, width, speed);
            break;
        case PieceShape::Jump:
            break;  // layJump's
    }
}

PieceSpan layPiece(TrackPath& path, const Piece& piece, const TrackStyle& style,
                   GameObject& hazards) {
    float width = piece.width > 0 ? piece.width : style.width;
    if (piece.shape == PieceShape::Jump) {
        return layJump(path, piece, width, hazards);
    }
    float start = path.distance();
    layRoad(path, piece, width);
    return {start, path.distance(), start, (start + path.distance()) * 0.5f, nullptr};
}

void addSpawn(GameObject& root, const TrackStyle& style) {
    GameObject& spawn = root.createChild("SpawnPoint");
    spawn.transform().setLocalPosition({0, style.surfaceHeight + kSpawnHeight, 0});
}

// The finish, its camera, the run-off past it and a wall at the run-off's end.
void finishTrack(GameObject& markers, GameObject& road, TrackPath& path, const TrackStyle& style) {
    RoadPose finish = path.at(path.distance());
    finish.width = style.width;
    addFinish(markers, finish);
    addFinishCamera(markers, finish);
    path.straight(kRunOff, style.width, cruiseSpeed(straight(kRunOff), style.width));
    RoadPose end = path.at(path.distance());
    Vec3 size{style.width, kEndWallHeight, kEndWallDepth};
    addSolidBox(road, "EndWall",
                {end.offset(size.z * 0.5f, 0, size.y * 0.5f), end.rotation(), size}, style.ramp);
}

TrackBounds boundsOf(const std::vector<PathNode>& nodes, float margin) {
    TrackBounds b{nodes.front().position, nodes.front().position};
    for (const PathNode& node : nodes) {
        b.min = {std::min(b.min.x, node.position.x), std::min(b.min.y, node.position.y),
                 std::min(b.min.z, node.position.z)};
        b.max = {std::max(b.max.x, node.position.x), std::max(b.max.y, node.position.y),
                 std::max(b.max.z, node.position.z)};
    }
    b.min = b.min - Vec3{margin, 0, margin};
    b.max = b.max + Vec3{margin, 0, margin};
    return b;
}
}  // namespace

TrackBounds buildTrack(GameObject& root, const TrackStyle& style, std::span<const Piece> pieces) {
    GameObject& road = root.createChild("Track");
    GameObject& pickups = root.createChild("Pickups");
    GameObject& markers = root.createChild("Markers");
    addSpawn(root, style);
    TrackPath path(road, style);
    path.apron(kApron);
    Dressing dressing{pickups, markers, path, style};
    for (const Piece& piece : pieces) {
        dressPiece(dressing, layPiece(path, piece, style, markers), piece.extras);
    }
    float finish = path.distance();
    finishTrack(markers, road, path, style);
    auto& line = root.createChild("Waypoints").AddComponent<TrackWaypoints>();
    fillDrivingLine(line, path.nodes(), finish + kLinePastFinish);
    return boundsOf(path.nodes(), style.width);
}

void addCrashFloor(GameObject& root, const TrackBounds& bounds, float depth, float margin) {
    Vec3 centre = (bounds.min + bounds.max) * 0.5f;
    centre.y = bounds.min.y - depth - kCrashFloorHeight * 0.5f;
    Vec3 size{bounds.max.x - bounds.min.x + 2 * margin, kCrashFloorHeight,
              bounds.max.z - bounds.min.z + 2 * margin};
    addCrashZone(root, "CrashFloor", {centre, Quat::identity(), size});
}

}  // namespace cs
