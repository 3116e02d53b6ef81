#pragma once

#include <filesystem>
#include <optional>

#include "engine/replay/GhostTrack.h"
#include "model/LevelProgress.h"

namespace cs {

class Engine;

// Where the game's own ghosts are (data/ghosts: the autopilot's run of each level); nothing
// when the game has none. Set by the host.
struct ShippedGhostsFolder {
    std::optional<std::filesystem::path> folder;
};

// The ghost to race on level `index` of `set`: the player's record's, else the shipped one.
// Nothing when there is neither; a file that cannot be read, is damaged or was driven on
// another version of the level or of the physics is passed over with one line in the log.
std::optional<GhostTrack> loadLevelGhost(Engine& engine, LevelSet set, int index);

}  // namespace cs
