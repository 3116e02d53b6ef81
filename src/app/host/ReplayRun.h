#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/host/DriveCommandLine.h"
#include "engine/replay/ReplayFile.h"

namespace cs {

class DrivenRun;

// The replay in `file`; nothing, with one line on `err` naming the file and what is wrong with
// it, for a file that cannot be read, is no replay of this game's format and physics, or names
// a level or car the game does not have.
std::optional<Replay> loadReplay(const std::string& file, std::ostream& err);

// The options `drive` ran the replay's run with.
DriveOptions replayedOptions(const Replay& replay);

// Plays the replay's frames from the start of `run` to the run's end; its result.
RunResult playToEnd(DrivenRun& run, const Replay& replay);

// The line saying how the run played again ended against the recording, without a newline.
std::string endComparison(const Replay& replay, const RunResult& replayed);

// 0 when the run played again ended as recorded; else 1, with one line on `err` saying how it
// differs.
int compareResult(const Replay& replay, const RunResult& replayed, std::ostream& err);

// `carstunts replay --headless FILE`: the run played again headless, then `drive`'s last line.
// 0 when it ends as recorded, 1 when not, 2 for a file that is not a replay to play.
int runReplayHeadless(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace cs
