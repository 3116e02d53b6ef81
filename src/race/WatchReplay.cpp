/*
 * Passes a finished run from the race scene to the host through one global slot. A request copies
 * the run in, so the recorder keeps its own, and a second request before the host takes it
 * replaces the first.
 */
#include "race/WatchReplay.h"

#include "engine/Engine.h"
#include "race/RaceRecorder.h"

namespace cs {

namespace {

const Replay* finishedRun(Engine& engine) {
    const RaceRecorder* recorder = engine.scenes().findObjectOfType<RaceRecorder>();
    return recorder != nullptr ? recorder->finishedRun() : nullptr;
}

}  // namespace

bool finishedRunRecorded(Engine& engine) {
    return finishedRun(engine) != nullptr;
}

bool requestWatchReplay(Engine& engine) {
    const Replay* run = finishedRun(engine);
    if (run == nullptr) {
        return false;
    }
    engine.global<WatchReplayRequest>().run = *run;
    return true;
}

std::optional<Replay> takeWatchReplayRequest(Engine& engine) {
    std::optional<Replay> run = std::move(engine.global<WatchReplayRequest>().run);
    // A moved-from optional still holds a value; without the reset the next call would return an
    // emptied run.
    engine.global<WatchReplayRequest>().run.reset();
    return run;
}

}  // namespace cs
