#pragma once

#include <array>
#include <cstdint>

#include "model/LevelProgress.h"

namespace cs {

// The content hash of each level's file, as the host read it (0 for a level built without
// one): a ghost is raced only on the level file it was driven on.
struct LevelFileHashes {
    std::array<std::uint64_t, kLevelCount> gt{};
    std::array<std::uint64_t, kLevelCount> impossible{};

    std::uint64_t of(LevelSet set, int index) const {
        const auto& hashes = set == LevelSet::Gt ? gt : impossible;
        return index >= 0 && index < kLevelCount ? hashes[static_cast<std::size_t>(index)] : 0;
    }
};

}  // namespace cs
