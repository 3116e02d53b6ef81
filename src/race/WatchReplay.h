#pragma once

#include <optional>

#include "engine/replay/ReplayFile.h"

namespace cs {

class Engine;

// The race's ask to the host: play this finished run again. The host takes it after the frame
// and shows the run; the race underneath waits where it was.
struct WatchReplayRequest {
    std::optional<Replay> run;
};

// Whether the race scene's finished run was recorded, so that it can be watched again.
bool finishedRunRecorded(Engine& engine);
// Asks the host to show the race scene's finished run; false when there is none to show.
bool requestWatchReplay(Engine& engine);
// The run asked for since the last call, once.
std::optional<Replay> takeWatchReplayRequest(Engine& engine);

}  // namespace cs
