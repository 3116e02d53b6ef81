#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/PreferenceStore.h"

namespace cs::reliability {

namespace fs = std::filesystem;

// What one run of the game printed and how it ended.
struct GameRun {
    int exitCode = -1;  // -1 when a signal ended it
    std::vector<std::string> lines;
    // Set when the game had gone past a `wait` before it could be paused there.
    std::string timingProblem;
};

// Called while the game is paused at its index-th `wait` (0 first).
using PauseHandler = std::function<void(int index)>;

// Runs `carstunts play --headless --script SCRIPT --save SAVE` with its output on a terminal, so
// each line arrives as the game prints it. At every `wait` of the script the game is stopped
// (SIGSTOP), `onPause` runs and the game goes on: the script's waits are where the test changes
// the world under the game.
GameRun playScript(const std::string& script, const fs::path& save, const PauseHandler& onPause);

// The lines the save logged during the run ("log save: ...").
std::vector<std::string> saveLines(const GameRun& run);
// Everything printed, one line each, for failure messages.
std::string joined(const std::vector<std::string>& lines);

// Opens the save in `dir` as the game does; what opening it logged lands in `lines`.
std::map<std::string, PreferenceValue> readSave(const fs::path& dir,
                                                std::vector<std::string>& lines);
// "ok", or what SQLite's integrity check found.
std::string integrityCheck(const fs::path& file);
// Copies the save file and its log as they are now, so checking them does not change them.
bool copySave(const fs::path& from, const fs::path& to);
// The names in `dir` other than the save file, leaving out journal companions ("-wal").
std::vector<std::string> strangers(const fs::path& dir);

}  // namespace cs::reliability
