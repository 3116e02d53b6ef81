/*
 * Keeps fifteen tracks as compile-time tables of road pieces and builds one of them high in the
 * air, with a crash floor below instead of ground. buildImpossibleLevel picks a table by index,
 * has buildTrack lay it in the shared sky style, then sizes the crash floor from the bounds that
 * come back. Pieces join in list order, so changing one moves all that follows it. Every jump but
 * the last ones of kSky8 and kSky10 has a checkpoint on the piece right after it.
 */
#include <span>
#include <string>

#include "engine/Engine.h"
#include "scenes/levels/LevelContent.h"
#include "scenes/levels/TrackBuilder.h"
#include "scenes/levels/TrackPieces.h"

namespace cs {

namespace {

// Bridges narrow as the set goes on, from 5 m to not much more than twice a car.
constexpr float kNarrow = 5.0f;
// Used by kSky5 to kSky9, with kNarrow before them and kNarrowest after. Against the normal 8.5 m
// deck, the three leave 5.0, 4.8 and 4.6 m.
constexpr float kNarrower = 4.8f;
constexpr float kNarrowest = 4.6f;

// The barrier fields are left out, so they take the defaults TrackStyle gives them. With
// reachesGround false there is no ground the road must stay above, and it may fall below its
// starting height, as kSky6 does.
constexpr TrackStyle kSkyStyle{.width = 8.5f,
                               .surfaceHeight = 40.0f,
                               .thickness = 0.8f,
                               .reachesGround = false,
                               .groundTop = 0.0f,
                               .road = {0.2f, 0.45f, 0.85f, 1},
                               .ramp = {0.95f, 0.55f, 0.1f, 1}};
constexpr float kCrashDepth = 30.0f;
// No fence holds a car in here, so the floor has to reach far enough to lie under one that flies
// off the road at speed.
constexpr float kCrashMargin = 300.0f;

// The fifteen sky tracks, from about 500 m to about 1300 m spawn to finish. Every jump comes
// after a straight run-up and lands on a straight deck; the gaps widen from 8 m to 18 m.
constexpr Piece kSky0[] = {
    straight(120, kCoins),
    jump(8, kStunt),
    straight(40, kCheckpoint | kNos),
    curve(90, 60),
    straight(40, kHurdle | kBump),
    straight(100, kSpeedZone),
};
// The curves on either side of the bridge turn opposite ways, -90 and 60, and leave the road 30
// degrees off its first heading.
constexpr Piece kSky1[] = {
    straight(100, kCoins),       jump(10, kStunt),    straight(50, kCheckpoint), curve(-90, 60),
    narrow(80, kNarrow, kCoins), curve(60, 70, kNos), straight(60, kCheckpoint),
};
constexpr Piece kSky2[] = {
    straight(90, kCoins), jump(10, kStunt),     hill(80, 6, kCheckpoint | kCoins | kNos),
    curve(90, 60),        hill(80, -6),         narrow(70, kNarrow, kHurdle),
    curve(-60, 70),       straight(40, kCoins),
};
// The straight(80) is the run-up for the second jump: the car comes out of a tight curve and needs
// the length to gain speed again. Shortening it makes the 10 m gap harder to clear.
constexpr Piece kSky3[] = {
    straight(80, kCoins),
    jump(12, kStunt),
    straight(40, kCheckpoint),
    curve(-90, 55),
    narrow(60, kNarrow, kCoins),
    curve(90, 55),
    straight(80, kNos),
    jump(10),
    straight(50, kCheckpoint | kHurdle),
};
// The climb of 8 is given back only near the end, so the jump, the chicane and the bridge between
// the two hills are all driven 8 m higher up.
constexpr Piece kSky4[] = {
    straight(80, kCoins),      hill(70, 8, kNos),         jump(12, kStunt),
    straight(40, kCheckpoint), chicane(20, 60),           narrow(80, kNarrow, kCoins | kHurdle),
    curve(-120, 60),           hill(80, -8, kCheckpoint), straight(60),
};
constexpr Piece kSky5[] = {
    straight(100, kCoins | kNos),   jump(12, kStunt), straight(50, kCheckpoint), curve(90, 60),
    narrow(70, kNarrower, kHurdle), curve(-90, 60),   hill(80, 6, kCoins),       jump(10),
    straight(40, kCheckpoint),      straight(30),
};
// Falls 6 m without climbing first, which works because the deck starts 40 m up. The same piece
// list on a road that reaches the ground would sink into it.
constexpr Piece kSky6[] = {
    straight(90, kCoins),
    jump(10, kStunt),
    straight(40, kCheckpoint | kNos),
    curve(-90, 60),
    narrow(80, kNarrower, kCoins),
    hill(80, -6),
    curve(120, 55),
    straight(80),
    jump(14),
    straight(40, kCheckpoint | kHurdle | kCoins),
};
constexpr Piece kSky7[] = {
    straight(100, kCoins | kNos),
    jump(12, kStunt),
    straight(40, kCheckpoint),
    narrow(80, kNarrower, kHurdle),
    hill(80, 8, kCoins),
    curve(90, 60),
    straight(80),
    jump(12),
    straight(40, kCheckpoint),
    curve(-90, 60),
    narrow(40, kNarrower, kCoins),
    straight(30),
};
// The first table with three jumps: 12, 14 and 10 m. Behind the second, 40 m with the checkpoint
// and 80 m with nitro make 120 m of straight before the third.
constexpr Piece kSky8[] = {
    straight(110, kCoins),
    jump(12, kStunt),
    straight(40, kCheckpoint | kNos),
    curve(-90, 60),
    narrow(80, kNarrower, kCoins),
    curve(90, 60),
    straight(80, kHurdle),
    jump(14),
    straight(40, kCheckpoint),
    straight(80, kNos),
    jump(10),
};
constexpr Piece kSky9[] = {
    straight(100, kCoins | kNos),
    jump(12, kStunt),
    straight(40, kCheckpoint),
    narrow(80, kNarrower, kHurdle | kCoins),
    hill(80, 8),
    curve(110, 60),
    straight(80, kNos),
    jump(14),
    straight(40, kCheckpoint),
    curve(-80, 60),
    narrow(70, kNarrower, kCoins),
    hill(80, -8),
};
constexpr Piece kSky10[] = {
    straight(100, kCoins),
    jump(12, kStunt),
    straight(40, kCheckpoint | kNos),
    curve(90, 55),
    narrow(80, kNarrowest, kCoins),
    curve(-90, 55),
    straight(80, kHurdle),
    jump(16),
    straight(40, kCheckpoint),
    hill(80, 6, kCoins),
    straight(70, kNos),
    jump(10),
    curve(-60, 70),
};
constexpr Piece kSky11[] = {
    straight(110, kCoins | kNos),
    jump(12, kStunt),
    straight(40, kCheckpoint),
    narrow(90, kNarrowest, kHurdle),
    hill(80, 8, kCoins),
    jump(16),
    straight(40, kCheckpoint | kNos),
    curve(-120, 55),
    narrow(70, kNarrowest, kCoins),
    curve(90, 60),
    straight(80),
    jump(10),
    straight(40, kCheckpoint),
};
// Bridge and curves come as a set: -90 and 90 cancel, so the climb and the 17 m jump face the same
// way as the start. Only the closing curve of 100 turns the road for good.
constexpr Piece kSky12[] = {
    straight(100, kCoins),
    jump(12, kStunt),
    straight(40, kCheckpoint | kNos),
    curve(-90, 55),
    narrow(100, kNarrowest, kCoins | kHurdle),
    curve(90, 55),
    hill(80, 8),
    jump(17),
    straight(40, kCheckpoint),
    straight(80, kNos),
    jump(14),
    straight(40, kCheckpoint | kHurdle),
    curve(100, 60),
    hill(80, -8, kCoins),
};
constexpr Piece kSky13[] = {
    straight(110, kCoins | kNos),
    jump(12, kStunt),
    straight(40, kCheckpoint),
    chicane(25, 55),
    narrow(90, kNarrowest, kHurdle),
    hill(80, 8, kCoins),
    jump(17),
    straight(40, kCheckpoint | kNos),
    curve(-110, 55),
    narrow(90, kNarrowest, kCoins | kHurdle),
    curve(110, 55),
    straight(80),
    jump(15),
    hill(80, -8, kCheckpoint | kCoins),
};
// Has the widest gap, 18 m, and the most narrow bridge, 90 + 100 = 190 m. Its curves, 120 and
// -120, cancel.
constexpr Piece kSky14[] = {
    straight(120, kCoins | kNos),
    jump(12, kStunt),
    straight(40, kCheckpoint),
    chicane(-25, 55),
    narrow(90, kNarrowest, kHurdle | kCoins),
    hill(80, 8),
    jump(18),
    straight(40, kCheckpoint | kNos),
    curve(120, 55),
    narrow(100, kNarrowest, kCoins | kHurdle),
    curve(-120, 55),
    straight(80, kHurdle),
    jump(16),
    straight(40, kCheckpoint),
    hill(80, -8, kCoins),
};

// The level's index is the position here, so a new order changes which track each level gets.
// Entries missing at the end would become empty spans, with no error from the compiler.
constexpr std::span<const Piece> kSkyTracks[kLevelsPerSet] = {
    kSky0, kSky1, kSky2,  kSky3,  kSky4,  kSky5,  kSky6,  kSky7,
    kSky8, kSky9, kSky10, kSky11, kSky12, kSky13, kSky14,
};

}  // namespace

// Turns away an index outside 0 to 14 before it reaches kSkyTracks, logging it and adding nothing
// to root. The bounds have to come from buildTrack before the crash floor can be placed.
void buildImpossibleLevel(GameObject& root, int index) {
    if (index < 0 || index >= kLevelsPerSet) {
        root.engine().log("levels: no impossible track " + std::to_string(index));
        return;
    }
    TrackBounds road = buildTrack(root, kSkyStyle, kSkyTracks[index]);
    addCrashFloor(root, road, kCrashDepth, kCrashMargin);
}

}  // namespace cs
