#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace cs::reliability {

namespace fs = std::filesystem;

// What one run of the game printed and how it ended.
struct GameRun {
    int exitCode = -1;  // -1 when a signal ended it
    std::vector<std::string> lines;
    // Set when the game had gone past a `wait` before it could be paused there.
    std::string timingProblem;
};

// Called while the game (process `game`) is paused at its index-th `wait` (0 first).
using PauseHandler = std::function<void(int index, pid_t game)>;

// Runs `carstunts ARGS...` with its output on a terminal, pausing it at every `wait` of its
// script as playScript does.
GameRun runGame(const std::vector<std::string>& args, const PauseHandler& onPause = {});

// Runs `carstunts play --headless --script SCRIPT --save SAVE` with its output on a terminal, so
// each line arrives as the game prints it. At every `wait` of the script the game is stopped
// (SIGSTOP), `onPause` runs and the game goes on: the script's waits are where the test changes
// the world under the game.
GameRun playScript(const std::string& script, const fs::path& save, const PauseHandler& onPause);

// The lines the save logged during the run ("log save: ...").
std::vector<std::string> saveLines(const GameRun& run);
// Everything printed, one line each, for failure messages.
std::string joined(const std::vector<std::string>& lines);

// The names in `dir` other than the save file and its lock, leaving out journal companions
// ("-wal").
std::vector<std::string> strangers(const fs::path& dir);

}  // namespace cs::reliability
