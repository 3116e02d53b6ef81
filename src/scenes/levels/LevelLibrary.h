#pragma once

#include <array>
#include <memory>

#include "engine/Engine.h"
#include "model/LevelProgress.h"
#include "race/LevelFileHashes.h"
#include "scenes/levels/LevelDescription.h"

namespace cs {

// The fifteen levels of each set, as the host read them from their files before the game
// started.
struct LevelLibrary {
    std::array<LevelDescription, kLevelCount> gt;
    std::array<LevelDescription, kLevelCount> impossible;

    const LevelDescription& level(LevelSet set, int index) const {
        return (set == LevelSet::Gt ? gt : impossible)[static_cast<std::size_t>(index)];
    }
    LevelDescription& level(LevelSet set, int index) {
        return (set == LevelSet::Gt ? gt : impossible)[static_cast<std::size_t>(index)];
    }
};

struct LevelLink {
    std::shared_ptr<const LevelLibrary> levels;
};

// Hands the game its levels; the race builds its tracks from them.
inline void linkLevels(Engine& engine, std::shared_ptr<const LevelLibrary> levels) {
    LevelFileHashes& hashes = engine.global<LevelFileHashes>();
    for (std::size_t i = 0; levels != nullptr && i < kLevelCount; ++i) {
        hashes.gt[i] = levels->gt[i].fileHash;
        hashes.impossible[i] = levels->impossible[i].fileHash;
    }
    engine.global<LevelLink>().levels = std::move(levels);
}

// None when the host gave none (an engine in a unit test).
inline const LevelLibrary* linkedLevels(Engine& engine) {
    return engine.global<LevelLink>().levels.get();
}

}  // namespace cs
