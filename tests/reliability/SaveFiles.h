#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/PreferenceStore.h"

namespace cs::reliability {

// Opens the save in `dir` as the game does; what opening it logged lands in `lines`.
std::map<std::string, PreferenceValue> readSave(const std::filesystem::path& dir,
                                                std::vector<std::string>& lines);
// "ok", or what SQLite's integrity check found.
std::string integrityCheck(const std::filesystem::path& file);
// Copies the save file and its log as they are now (a kill's leavings), so checking them does
// not change them; false when that failed. A missing save copies as an empty folder.
bool copySave(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace cs::reliability
