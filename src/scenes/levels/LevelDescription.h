#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Rendering.h"
#include "model/LevelProgress.h"
#include "scenes/levels/TrackPieces.h"

namespace cs {

// A level as its file describes it (docs/levels.md): plain values, checked before anything of
// it is built.

struct GroundStyle {
    float margin = 0;  // past the road's footprint on every side
    float thickness = 0;
    Color colour;
};

// A crash zone as a floor `depth` below the lowest road, reaching `margin` past the road.
struct CrashFloorStyle {
    float depth = 0;
    float margin = 0;
};

struct LevelStyle {
    LevelSet set = LevelSet::Gt;
    TrackStyle track;
    std::optional<GroundStyle> ground;
    CrashFloorStyle crashFloor;
};

struct LevelRoad {
    float apron = 0;  // road behind the spawn
    std::vector<Piece> pieces;
};

enum class PlacementKind { Checkpoint, Nitro, Coins, SpeedZone, Stunt, Hurdle, Bump, CrashZone };

// Something placed along the road: `at` metres from the spawn along the centre line, `across`
// metres right of it. The other fields belong to some kinds only.
struct Placement {
    PlacementKind kind = PlacementKind::Checkpoint;
    float at = 0;
    float across = 0;
    int count = 0;      // coins: how many, `spacing` apart
    float spacing = 0;  // coins
    float length = 0;   // speed zones: from the entry gate to the exit gate
    float to = 0;       // crash zones reach from `at` to here along the road
    float width = 0;    // crash zones: across the road
    float below = 0;    // crash zones: from the road's surface down to the zone's top
    float height = 0;   // crash zones
};

struct SpawnPlacement {
    float at = 0;
    float across = 0;
    float height = 0;  // of the car's spawn over the road
};

// Where the finish camera stands, from the finish line's middle: `along` further down the
// road, `across` to its right and `up`; it looks back at the line's middle, `lookUp` over it.
struct FinishCamera {
    float along = 0;
    float across = 0;
    float up = 0;
    float lookUp = 0;
};

struct FinishPlacement {
    float at = 0;
    FinishCamera camera;
};

struct LevelDescription {
    LevelStyle style;
    LevelRoad road;
    SpawnPlacement spawn;
    std::vector<Placement> placements;  // built in this order
    FinishPlacement finish;
    // FNV-1a 64 of the file it was read from; 0 for a level built in code.
    std::uint64_t fileHash = 0;
};

}  // namespace cs
