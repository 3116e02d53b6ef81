#pragma once

#include "engine/Rendering.h"

namespace cs {

// What a stretch of road carries, placed along it (see TrackDressing.cpp for where).
enum TrackExtra : unsigned {
    kCoins = 1u << 0,       // a line of coins down the middle
    kNos = 1u << 1,         // a nitro can near the end
    kCheckpoint = 1u << 2,  // a checkpoint at the start
    kSpeedZone = 1u << 4,   // the TriggerEnter / TriggerExit pair, 60 m apart (needs 80 m)
    kStunt = 1u << 5,       // the stunt zone: over the ramp of a jump, else mid-way
    kHurdle = 1u << 6,      // a bar spinning over the road
    kBump = 1u << 7,        // a speed bump marker
};

enum class PieceShape { Straight, Curve, Chicane, Hill, Jump };

// One stretch of a track. Turns are in degrees, positive towards the road's +X side.
struct Piece {
    PieceShape shape = PieceShape::Straight;
    float length = 0;  // straights and hills
    float turn = 0;    // curves; a chicane turns, comes back twice as far and turns again
    float radius = 0;  // curves and chicanes
    float rise = 0;    // hills: up (or down) from start to end, metres
    float gap = 0;     // jumps: the open air between ramp and landing deck
    float width = 0;   // 0: the track's own width
    unsigned extras = 0;
};

constexpr Piece straight(float length, unsigned extras = 0) {
    return {.length = length, .extras = extras};
}
constexpr Piece narrow(float length, float width, unsigned extras = 0) {
    return {.length = length, .width = width, .extras = extras};
}
constexpr Piece curve(float turn, float radius, unsigned extras = 0) {
    return {.shape = PieceShape::Curve, .turn = turn, .radius = radius, .extras = extras};
}
constexpr Piece chicane(float turn, float radius, unsigned extras = 0) {
    return {.shape = PieceShape::Chicane, .turn = turn, .radius = radius, .extras = extras};
}
constexpr Piece hill(float length, float rise, unsigned extras = 0) {
    return {.shape = PieceShape::Hill, .length = length, .rise = rise, .extras = extras};
}
constexpr Piece jump(float gap, unsigned extras = 0) {
    return {.shape = PieceShape::Jump, .gap = gap, .extras = extras};
}

// How a set builds its roads.
struct TrackStyle {
    float width = 14.0f;
    float surfaceHeight = 0.0f;  // of the road at the spawn, in root coordinates
    float thickness = 0.5f;
    bool reachesGround = false;  // slabs go down into the ground below (groundTop)
    float groundTop = 0.0f;
    // Walls along the road where it stands above the ground and on the outside of bends
    // tighter than `barrierRadius` metres (0: none).
    float barrierHeight = 0.0f;
    float barrierRadius = 0.0f;
    Color road{0.3f, 0.3f, 0.32f, 1};
    Color ramp{0.95f, 0.55f, 0.1f, 1};
    Color barrier{0.85f, 0.2f, 0.15f, 1};
};

}  // namespace cs
