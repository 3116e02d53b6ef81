#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "model/LevelProgress.h"
#include "scenes/levels/LevelDescription.h"
#include "scenes/levels/LevelLibrary.h"

namespace cs {

// A level file read and checked: the level, or the one line that says what is wrong with it
// ("levels: FILE: FIELD: WHY").
struct LevelFile {
    std::optional<LevelDescription> level;
    std::string problem;
};

LevelFile readLevelFile(const std::filesystem::path& file);

// The slot of its set a level file is raced in: the one its file's name gives (gt-07.json: GT
// level 7, index 6), else the set's first.
int levelSlotOf(const std::string& file);

// Where a shipped level's file is, relative to the game's data ("data/levels/gt-01.json").
std::string shippedLevelName(LevelSet set, int index);

// The thirty levels the game ships, each from the data folder (gameDataFile), each of the set
// its name says; nothing, with the first one's problem line, when one is missing or bad.
std::shared_ptr<const LevelLibrary> loadShippedLevels(std::string& problem);

}  // namespace cs
