#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace cs {

// A file the game reads at run time ("config/game.json"): the installed copy beside the running
// binary (its data folder under the install prefix) first, else the one in the source tree the
// game was built from; nothing when neither is there. The current folder plays no part.
std::optional<std::filesystem::path> gameDataFile(std::string_view relative);

// A folder of such files ("data/ghosts"), found the same way.
std::optional<std::filesystem::path> gameDataFolder(std::string_view relative);

// The installed data folder of a binary at `executable`: PREFIX/share/carstunts for
// PREFIX/bin/carstunts.
std::filesystem::path installedDataFolder(const std::filesystem::path& executable);

}  // namespace cs
