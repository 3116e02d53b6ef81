/*
 * Plays a recorded run again from within a game session: `startWatchedRun` builds the run from the
 * replay's options, and `logWatchedEnd` writes how its end compares with the recording.
 * `watchReplayHeadless` joins the two, playing the run to its end in between.
 */
#include "app/host/WatchedReplay.h"

#include <sstream>

#include "app/host/DrivenRun.h"
#include "app/host/GameSession.h"
#include "app/host/ReplayRun.h"
#include "race/RecordBook.h"

namespace cs {

std::string watchedLevel(const Replay& run) {
    return recordName(run.impossible, run.level);
}

std::unique_ptr<DrivenRun> startWatchedRun(GameSession& game, const Replay& run) {
    std::ostringstream err;
    DriveOptions options = replayedOptions(run);
    options.drawsWorld = game.engine().rendering().drawsWorld;  // the scenery, as the game shows it
    std::unique_ptr<DrivenRun> driven = DrivenRun::start(options, game.levels(), err);
    if (driven == nullptr) {
        std::string why = err.str();
        // The message goes inside one log line, so its closing newline is dropped.
        if (!why.empty() && why.back() == '\n') {
            why.pop_back();
        }
        game.engine().log("replay: cannot play " + watchedLevel(run) + " again: " + why);
        return nullptr;
    }
    game.engine().log("replay: watching " + watchedLevel(run) + " again, " +
                      std::to_string(run.frames.size()) + " frames");
    game.engine().transcript().flushEcho();
    return driven;
}

void logWatchedEnd(GameSession& game, const Replay& run, const RunResult& replayed) {
    game.engine().log("replay: " + watchedLevel(run) + ": " + endComparison(run, replayed));
}

void watchReplayHeadless(GameSession& game, const Replay& run) {
    // A run that cannot start is null and has already logged why, so nothing is played or
    // compared.
    if (const std::unique_ptr<DrivenRun> driven = startWatchedRun(game, run)) {
        logWatchedEnd(game, run, playToEnd(*driven, run));
    }
}

}  // namespace cs
