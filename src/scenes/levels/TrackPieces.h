#pragma once

#include "engine/Rendering.h"

namespace cs {

// The first five are laid as box slabs; the rest are swept into a smooth road (SweptPieces).
enum class PieceShape {
    Straight,
    Curve,
    Chicane,
    Hill,
    Jump,
    Bank,
    Crest,
    Loop,
    WallRide,
    HalfPipe,
    Pipe,
    Bridge,
    Hurdle,
};

// One stretch of a track, as a level file gives it (PieceTypes). Turns are in degrees, positive
// towards the road's +X side.
struct Piece {
    PieceShape shape = PieceShape::Straight;
    float length = 0;  // straights, hills and the swept pieces but banks
    float turn = 0;    // curves and banks; a chicane turns, comes back twice as far and turns again
    float radius =
        0;            // curves, chicanes and banks; a wall ride's wall, a half-pipe's walls, a pipe
    float rise = 0;   // hills: up (or down) from start to end; a crest's height (a dip's below 0)
    float bank = 0;   // degrees: a bank's lean into its turn, a wall ride's roll up the wall
    float gap = 0;    // jumps: the open air between ramp and landing deck
    float width = 0;  // 0: the track's own width
};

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
