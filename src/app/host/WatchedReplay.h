#pragma once

#include <memory>
#include <string>

#include "engine/replay/ReplayFile.h"

namespace cs {

class DrivenRun;
class GameSession;

// A finished run of the game played again as `drive` plays it: in a race session of its own,
// on the game's levels, so that the game waits where it was meanwhile. Nothing, with one line
// in the game's log, when the level cannot be started.
std::unique_ptr<DrivenRun> startWatchedRun(GameSession& game, const Replay& run);

// The level's name, as the records name it.
std::string watchedLevel(const Replay& run);

// Logs in the game how the run played again ended against the recording, in one line.
void logWatchedEnd(GameSession& game, const Replay& run, const RunResult& replayed);

// The run played again without a window, to its end, checked against the recording.
void watchReplayHeadless(GameSession& game, const Replay& run);

}  // namespace cs
