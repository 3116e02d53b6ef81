#pragma once

#include <string>

#include "app/host/LevelFiles.h"
#include "engine/Engine.h"
#include "scenes/levels/LevelLibrary.h"

namespace cs::test {

// Hands an engine a test made the shipped levels, as the host hands them to its session: the
// race scenes build their tracks from them.
inline void linkShippedLevels(Engine& engine) {
    std::string problem;
    linkLevels(engine, loadShippedLevels(problem));
}

}  // namespace cs::test
