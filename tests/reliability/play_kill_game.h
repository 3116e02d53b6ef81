#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace cs::playkill {

// One headless run of the game: `GAME play --headless --script S --save D --config C`.
struct GameCommand {
    std::string game;
    std::filesystem::path script;
    std::filesystem::path save;
    std::filesystem::path config;
    std::filesystem::path errors;  // the run's standard error goes here
};

struct GameRun {
    std::string output;  // everything it printed on standard output
    int status = 0;      // as waitpid reports it
    bool killed = false;
};

// When to SIGKILL a run: `delayMs` after its start, or after its first output arrived.
struct KillPlan {
    int delayMs = 0;
    bool fromFirstOutput = false;
};

// Runs the game and kills it as `kill` plans unless it has ended by then; with no plan it runs
// to its end. nullopt (and `error`) when it could not be started.
std::optional<GameRun> runGame(const GameCommand& command, std::optional<KillPlan> kill,
                               std::string& error);

bool exitedCleanly(const GameRun& run);

}  // namespace cs::playkill
