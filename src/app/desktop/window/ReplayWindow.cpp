/*
 * Replays a file in a window, or headless when there is no display or the window cannot open. The
 * view gets a callback that starts a fresh run, used at the beginning and for each restart. The
 * exit code is 2 when the file does not load or no run ever started, 1 when the viewer left early
 * or the screenshot failed, and otherwise whatever comparing the result with the recording gives.
 */
#include "app/desktop/window/ReplayWindow.h"

#include <ostream>

#include <SDL.h>

#include "app/desktop/render/Screenshot.h"
#include "app/desktop/window/DesktopHost.h"
#include "app/desktop/window/GamePreparation.h"
#include "app/desktop/window/ReplayView.h"
#include "app/desktop/window/Window.h"
#include "app/host/DrivenRun.h"
#include "app/host/ReplayRun.h"

namespace cs {

namespace {

int replayHeadless(const ReplayOptions& options, std::ostream& out, std::ostream& err,
                   const char* why) {
    err << "carstunts: " << why << "replaying headless\n";
    return runReplayHeadless(options.file, out, err);
}

}  // namespace

int runReplayWindow(const ReplayOptions& options, std::ostream& out, std::ostream& err) {
    const std::optional<Replay> replay = loadReplay(options.file, err);
    if (!replay) {
        return 2;
    }
    if (!hasDisplay()) {
        return replayHeadless(options, out, err, "no display ($DISPLAY, $WAYLAND_DISPLAY); ");
    }
    const std::unique_ptr<Window> window =
        Window::open({options.windowWidth, options.windowHeight, false}, err);
    if (!window) {
        // No reason is passed because Window::open has already written one.
        return replayHeadless(options, out, err, "");
    }
    // Declared after the window and before the view, so the view goes first and the OpenGL context
    // last.
    const std::unique_ptr<FontAtlas> font = FontAtlas::load(fontFile(), err);
    ReplayView view(*window, font.get());
    // play() returns nothing both for a failed start and for a viewer who left; this tells them
    // apart. It stays true if a later restart fails.
    bool started = false;
    const std::optional<RunResult> result = view.play(*replay, [&] {
        DriveOptions drive = replayedOptions(*replay);
        drive.drawsWorld = true;
        std::unique_ptr<DrivenRun> run = DrivenRun::start(drive, err);
        started = started || run != nullptr;
        return run;
    });
    if (!started) {
        return 2;
    }
    if (options.screenshot && !view.saveLastFrame(*options.screenshot)) {
        err << "carstunts: cannot write the screenshot " << *options.screenshot << "\n";
        return 1;
    }
    if (!result) {
        err << "replay: stopped before the end of the run\n";
        return 1;
    }
    printDone(out, *result);
    return compareResult(*replay, *result, err);
}

}  // namespace cs
