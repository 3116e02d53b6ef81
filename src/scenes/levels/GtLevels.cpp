/*
 * Keeps fifteen tracks as compile-time tables of road pieces and builds one of them on a fenced
 * stretch of ground. buildGtLevel picks a table by index and hands it, with the style they share,
 * to buildTrack. The bounds that come back size the ground, the fence and the crash floor, so the
 * track has to be laid first. The tables hold no positions: pieces join in list order, and a
 * changed turn or height carries over to what follows.
 */
#include <span>
#include <string>

#include "engine/Engine.h"
#include "scenes/levels/LevelContent.h"
#include "scenes/levels/TrackBuilder.h"
#include "scenes/levels/TrackKit.h"
#include "scenes/levels/TrackPieces.h"

namespace cs {

namespace {

// Designated initialisers must keep the order in which TrackStyle declares its fields. The surface
// sits 3 cm over groundTop, which keeps a flat road out of the plane of the grass, where the two
// would flicker.
constexpr TrackStyle kGtStyle{.width = 14.0f,
                              .surfaceHeight = 0.03f,
                              .thickness = 0.5f,
                              .reachesGround = true,
                              .groundTop = 0.0f,
                              .barrierHeight = 1.0f,
                              .barrierRadius = 100.0f,
                              .road = {0.28f, 0.28f, 0.3f, 1},
                              .ramp = {0.9f, 0.9f, 0.9f, 1}};
constexpr Color kGrass{0.25f, 0.55f, 0.2f, 1};
// Metres of ground past the road's bounds on each side: a road 200 m across gets ground 500 m
// across.
constexpr float kGroundMargin = 150.0f;
constexpr float kGroundThickness = 2.0f;
constexpr float kFenceHeight = 1.5f;  // round the ground's edge, so no car drives off the world
constexpr float kFenceThickness = 1.0f;
constexpr Color kFence{0.55f, 0.45f, 0.35f, 1};
constexpr float kCrashDepth = 20.0f;
// Measured from the road's bounds like kGroundMargin, so the floor reaches 400 - 150 = 250 m
// further out than the fence.
constexpr float kCrashMargin = 400.0f;

// The fifteen circuits, from about 600 m to about 1500 m spawn to finish; the later ones climb
// higher hills and swing through quicker chicanes.
constexpr Piece kGt0[] = {
    straight(120, kCoins),         curve(60, 120),  straight(60, kCheckpoint | kNos),
    hill(100, 3, kStunt | kCoins), curve(-45, 100), straight(40, kHurdle | kBump),
    straight(100, kSpeedZone),
};
// The one table without a hill, and so without kStunt, which this set puts on hills.
constexpr Piece kGt1[] = {
    straight(120, kCoins), curve(90, 80),         straight(70, kCheckpoint | kNos),
    chicane(20, 70),       straight(100, kCoins), curve(-60, 90),
    straight(60),
};
constexpr Piece kGt2[] = {
    straight(100, kCoins),     curve(-70, 100), hill(120, 4, kCoins | kStunt),
    straight(60, kCheckpoint), curve(80, 70),   straight(80, kNos),
    chicane(-25, 60),          straight(50),
};
// The -4 hill undoes the 4 before it. From this table on, each climb is followed at once by an
// equal fall; a fall without its climb would take the road under groundTop, as it starts only 3 cm
// above.
constexpr Piece kGt3[] = {
    straight(140, kCoins), curve(90, 80),        straight(50, kCheckpoint | kNos),
    hill(80, 4, kCoins),   hill(80, -4, kStunt), curve(-90, 80),
    straight(70, kHurdle), chicane(20, 70),      straight(30),
};
// Only the heights of a pair have to match, not the lengths: 5 m up in 120 m, then 5 m down in 100
// m, a slightly steeper fall.
constexpr Piece kGt4[] = {
    straight(150, kCoins | kNos), curve(-60, 120), hill(120, 5, kStunt), hill(100, -5, kCoins),
    straight(60, kCheckpoint),    curve(100, 70),  straight(80, kCoins), chicane(-20, 80),
};
constexpr Piece kGt5[] = {
    straight(100, kCoins), chicane(25, 70),      straight(100, kNos | kCheckpoint),
    curve(120, 60),        straight(80, kCoins), hill(110, 4, kStunt),
    hill(110, -4),         curve(-70, 100),      straight(60, kHurdle),
};
constexpr Piece kGt6[] = {
    straight(180, kCoins | kNos),
    curve(90, 100),
    straight(60, kCheckpoint),
    chicane(-20, 80),
    hill(120, 5, kCoins | kStunt),
    hill(100, -5),
    curve(-110, 70),
    straight(120, kCoins | kBump),
};
constexpr Piece kGt7[] = {
    straight(100, kCoins), curve(-90, 80),        straight(70, kCheckpoint | kNos),
    chicane(25, 60),       straight(70, kCoins),  curve(90, 90),
    hill(120, 5, kStunt),  hill(120, -5, kCoins), straight(60, kCheckpoint),
    curve(-45, 100),       straight(60, kHurdle),
};
constexpr Piece kGt8[] = {
    straight(200, kCoins | kNos),
    curve(90, 110),
    straight(60, kCheckpoint),
    hill(100, 4, kCoins),
    hill(100, -4, kStunt),
    chicane(-20, 70),
    curve(-120, 70),
    chicane(25, 50, kCoins),
    curve(60, 90),
    straight(60, kCheckpoint | kHurdle),
};
// Compare chicane(35, 50) with chicane(20, 70) in kGt1: more swing in less road.
constexpr Piece kGt9[] = {
    straight(150, kCoins),
    curve(-75, 90),
    straight(80, kCheckpoint | kNos),
    chicane(35, 50),
    hill(130, 6, kStunt),
    hill(130, -6, kCoins),
    curve(110, 80),
    straight(170, kCoins | kNos),
    curve(-50, 100),
    straight(40),
};
// The curves add up to 60 - 130 + 70 = 0, so they leave the road facing as it started. Changing
// one alone swings every piece after it round.
constexpr Piece kGt10[] = {
    straight(180, kCoins | kNos),
    curve(60, 120),
    chicane(-35, 50),
    straight(70, kCheckpoint),
    hill(120, 5, kCoins),
    hill(120, -5, kStunt),
    curve(-130, 70),
    straight(100, kCoins | kBump),
    curve(70, 90),
    straight(80, kCheckpoint | kHurdle),
    straight(60),
};
constexpr Piece kGt11[] = {
    straight(160, kCoins),
    curve(-90, 90),
    straight(60, kCheckpoint | kNos),
    hill(120, 7, kStunt),
    hill(120, -7, kCoins),
    chicane(30, 50),
    curve(120, 70),
    straight(160, kCoins | kNos),
    curve(-60, 100),
    straight(60, kCheckpoint),
    chicane(-32, 50),
    straight(40, kHurdle),
};
constexpr Piece kGt12[] = {
    straight(200, kCoins | kNos),
    curve(80, 100),
    straight(60, kCheckpoint),
    chicane(-35, 50),
    hill(130, 8, kCoins | kStunt),
    hill(130, -8),
    curve(-140, 70),
    straight(100, kCoins | kBump),
    curve(60, 90),
    straight(80, kCheckpoint | kNos),
    chicane(28, 50),
    straight(60, kHurdle),
};
constexpr Piece kGt13[] = {
    straight(170, kCoins),
    curve(-90, 100),
    straight(70, kCheckpoint | kNos),
    chicane(35, 50),
    hill(120, 8, kStunt),
    hill(120, -8, kCoins),
    curve(130, 70),
    straight(180, kCoins | kNos),
    curve(-80, 90),
    straight(60, kCheckpoint),
    chicane(-32, 50),
    straight(40, kHurdle),
};
// Has the set's highest hills, 9 m, and its longest turn, 150 degrees.
constexpr Piece kGt14[] = {
    straight(160, kCoins | kNos),
    curve(90, 110),
    straight(60, kCheckpoint),
    chicane(-35, 50),
    hill(130, 9, kCoins | kStunt),
    hill(130, -9),
    curve(-150, 70),
    chicane(-30, 50, kCoins | kBump),
    straight(20),
    curve(60, 80),
    straight(80, kCheckpoint | kNos),
    chicane(30, 50),
    straight(60, kHurdle),
    curve(-40, 120),
    straight(30),
};

// The position in this list is the level's index. A span only views its table, which lives as long
// as the program. One entry too many does not compile, but one too few leaves an empty span at the
// end.
constexpr std::span<const Piece> kGtTracks[kLevelsPerSet] = {
    kGt0, kGt1, kGt2, kGt3, kGt4, kGt5, kGt6, kGt7, kGt8, kGt9, kGt10, kGt11, kGt12, kGt13, kGt14,
};

// Lays one flat box under the whole road and four fence boxes round its edge, all worked out from
// the road's bounding box.
void addGround(GameObject& root, const TrackBounds& road) {
    Vec3 centre = (road.min + road.max) * 0.5f;
    // Boxes are placed by their middle: with the top at 0 and 2 m of thickness, the centre is at y
    // = -1. This replaces the averaged road height, which would lift the ground on hilly tracks.
    centre.y = kGtStyle.groundTop - kGroundThickness * 0.5f;
    Vec3 size{road.max.x - road.min.x + 2 * kGroundMargin, kGroundThickness,
              road.max.z - road.min.z + 2 * kGroundMargin};
    addSolidBox(root, "Ground", {centre, Quat::identity(), size}, kGrass);
    const float y = kGtStyle.groundTop + kFenceHeight * 0.5f;
    const float halfX = size.x * 0.5f;
    const float halfZ = size.z * 0.5f;
    // Each fence is centred on the ground's edge and is one thickness longer than its side, so the
    // four close the corners. On ground 500 m wide, the alongZ boxes fill 249.5 to 250.5 m from
    // the middle, and the 501 m alongX boxes end at the same 250.5 m.
    const Vec3 alongX{size.x + kFenceThickness, kFenceHeight, kFenceThickness};
    const Vec3 alongZ{kFenceThickness, kFenceHeight, size.z + kFenceThickness};
    for (float side : {-1.0f, 1.0f}) {
        addSolidBox(root, "GroundFence",
                    {{centre.x, y, centre.z + side * halfZ}, Quat::identity(), alongX}, kFence);
        addSolidBox(root, "GroundFence",
                    {{centre.x + side * halfX, y, centre.z}, Quat::identity(), alongZ}, kFence);
    }
}

}  // namespace

void buildGtLevel(GameObject& root, int index) {
    // Must come before the table lookup, which has no range check of its own. A bad index is
    // logged and root stays as it was.
    if (index < 0 || index >= kLevelsPerSet) {
        root.engine().log("levels: no GT track " + std::to_string(index));
        return;
    }
    TrackBounds road = buildTrack(root, kGtStyle, kGtTracks[index]);
    addGround(root, road);
    addCrashFloor(root, road, kCrashDepth, kCrashMargin);
}

}  // namespace cs
