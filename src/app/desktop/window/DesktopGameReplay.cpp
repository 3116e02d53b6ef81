// DesktopGame showing a finished run again: the race's "Watch replay".
#include "app/desktop/window/DesktopGame.h"
#include "app/desktop/window/ReplayView.h"
#include "app/host/DrivenRun.h"
#include "app/host/GameSession.h"
#include "app/host/WatchedReplay.h"

namespace cs {

// The game's own sound carries on; the run is watched without its own.
void DesktopGame::watchReplay(const Replay& run) {
    ReplayView view(window_, font_, ReplayView::Sound::Off);
    if (const std::optional<RunResult> result =
            view.play(run, [this, &run] { return startWatchedRun(session_, run); })) {
        logWatchedEnd(session_, run, *result);
    } else {
        session_.engine().log("replay: " + watchedLevel(run) + ": left before the end");
    }
    session_.engine().transcript().flushEcho();
    open_ = !view.windowClosed();
    clockStalled_ = true;
    latestShown_ = false;
}

}  // namespace cs
