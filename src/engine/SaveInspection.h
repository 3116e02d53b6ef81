#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/PreferenceStore.h"

// Reading and judging a save file without writing to it.

namespace cs {

// What reading a save file found. `Unreadable` is a failure that says nothing about the file
// (I/O error, locked, out of memory): such a file is left where it is.
struct Inspection {
    enum class Verdict { Good, Damaged, Newer, Unreadable };
    Verdict verdict = Verdict::Good;
    std::string reason;
    int version = 0;
    std::map<std::string, PreferenceValue> values;
    // One line for each key whose stored value did not fit its type; the key reads as its
    // type's zero (an integer beyond 32 bits clamps), and the rest of the save is kept.
    std::vector<std::string> keyProblems;
};

bool pathExists(const std::filesystem::path& path);
std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix);
// "mode 0444, owner uid 1000": what decides who may read and write the file.
std::string describeAccess(const std::filesystem::path& file);

// The save file read with the given SQLite open flags (SQLITE_OPEN_READONLY, ...).
Inspection inspectFile(const std::string& name, int flags);

// Reads the save without writing its content; SQLite may create its empty log and index
// beside it.
Inspection inspectReadOnly(const std::filesystem::path& file);

// Reads the save without creating, changing or locking anything in its folder.
Inspection inspectUntouched(const std::filesystem::path& file);

// True when the file's header asks for a newer writer (byte 18 above 2): SQLite then reads the
// file but refuses every write to it.
bool headerForbidsWrites(const std::filesystem::path& file);

}  // namespace cs
