#pragma once

#include <vector>

#include "scenes/roads/RoadSection.h"

namespace cs {

// The pieces a swept road is made of. Each one bends the centre line (heading and pitch, turned
// about the road's own up and right), rolls the road about it (bank) and may set it off sideways
// and upwards, along its length; the sweep walks them one after another.
enum class PieceKind {
    Straight,
    Curve,     // a level turn
    Bank,      // a turn whose road leans into it, level again at both ends
    Crest,     // a smooth hump (rise > 0) or dip (rise < 0)
    Loop,      // a vertical loop, set off sideways by its exit so it does not meet itself
    WallRide,  // the road rolls up onto a wall on its right and back down
    HalfPipe,
    Pipe,    // a closed tube the car drives inside
    Jump,    // a take-off ramp, a gap with no road and a landing ramp
    Bridge,  // a narrow deck
    Hurdle,  // a straight with a moving bar across it
};

struct RoadPiece {
    PieceKind kind = PieceKind::Straight;
    float length = 20;
    float turn = 0;    // degrees of heading change, positive to the right
    float bank = 0;    // degrees, positive leaning to the right; a wall ride's roll
    float rise = 0;    // a crest's height, a jump's ramp angle in degrees
    float offset = 0;  // a loop's sideways step, a wall ride's wall radius, a jump's gap
    float hold = 0;    // m/s² pulling a car on it into the road
    // A bank raised as it leans, its low edge kept at the road's height (a road on the ground).
    bool keepsLowEdge = false;
    RoadSection section;
};

RoadPiece straightPiece(float length, float width = 10);
RoadPiece curvePiece(float turn, float radius, float width = 10);
RoadPiece bankPiece(float turn, float radius, float bank, float width = 10);
RoadPiece crestPiece(float length, float rise, float width = 10);
RoadPiece loopPiece(float length, float width = 10);
RoadPiece wallRidePiece(float length, float roll, float radius, float width = 10);
RoadPiece halfPipePiece(float length, float width, float radius);
RoadPiece pipePiece(float length, float radius);
RoadPiece jumpPiece(float rampLength, float angle, float gap, float width = 10);
RoadPiece bridgePiece(float length, float width = 5);
RoadPiece hurdlePiece(float length, float width = 10);

// How a piece lies at `s` metres along it: heading and pitch turned so far (radians), its bank
// (radians) and its offset across and up from the walked centre line (metres).
struct PiecePose {
    float yaw = 0;
    float pitch = 0;
    float bank = 0;
    float across = 0;
    float up = 0;
};
PiecePose shapeAt(const RoadPiece& piece, float s);
// The metres between the sweep's samples on this piece.
float sampleStep(const RoadPiece& piece);
// No road at `s` along the piece (a jump's gap).
bool gapAt(const RoadPiece& piece, float s);
// Where along the piece its stretches meet (a jump's ramp, gap and landing): the sweep puts a
// sample on each. The first is 0, the last the piece's length.
std::vector<float> stretchesOf(const RoadPiece& piece);

}  // namespace cs
