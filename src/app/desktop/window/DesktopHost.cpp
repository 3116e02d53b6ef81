/*
 * Starts the game in a window, or headless when no window can be had. runDesktop settles the
 * configuration, the levels and the script first, each ending in exit code 2 when refused, then
 * opens the window while the font and session are made on another thread. Both are joined before
 * play hands them to a DesktopGame. From there either the script's commands or the window's own
 * loop drives the session, and finishRun has the last word on the exit code.
 */
#include "app/desktop/window/DesktopHost.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "app/desktop/window/DesktopGame.h"
#include "app/desktop/window/GamePreparation.h"
#include "app/desktop/window/Window.h"
#include "app/desktop/window/WindowScriptHost.h"
#include "app/host/GameSession.h"
#include "app/host/HeadlessHost.h"
#include "app/host/PlayCommandLine.h"
#include "app/host/ScriptRunner.h"

namespace cs {

namespace {

// The player's own play opens pages in the system's browser; scripted and timed runs (tests)
// only record them.
bool openInBrowser(const std::string& url) {
    // SDL answers 0 for success, while the opener reports success as true.
    return SDL_OpenURL(url.c_str()) == 0;
}

// The script's frames as headless, shown in the window: the same pass or fail, the same code.
int playScript(DesktopGame& game, GameSession& session, const CommandLine& line,
               const std::vector<ScriptCommand>& commands, std::ostream& out, std::ostream& err) {
    WindowScriptHost host(game, session.engine(), line.screenshotDirectory.value_or("."));
    host.frame();
    ScriptRunner runner(session, out, err, &host);
    const int code = runner.run(commands);
    out.flush();
    return code;
}

int playFrames(DesktopGame& game, const CommandLine& line, std::ostream& out, std::ostream& err) {
    // run is false only when the screenshot could not be written, so the optional holds a path
    // here.
    if (!game.run({line.frames, line.screenshot})) {
        err << "carstunts: cannot write the screenshot " << *line.screenshot << "\n";
        return 1;
    }
    out.flush();
    return 0;
}

int play(Window& window, const CommandLine& line, const ScriptedRun& run, PreparedGame& prepared,
         std::ostream& out, std::ostream& err) {
    err << prepared.fontProblem;
    GameSession& session = *prepared.session;
    showTranscript(session, out);
    // The game keeps plain references to the window and session and a bare pointer to the font, so
    // it must be gone before `prepared` and the window are.
    DesktopGame game(window, session, prepared.font.get());
    if (!line.script && !line.frames) {
        session.engine().app().setUrlOpener(openInBrowser);
    }
    if (line.benchFrames) {
        game.drawTimer().switchOn();
    }
    // The run is played while the arguments are evaluated, so finishRun gets a session whose
    // frames are already over.
    const int code = finishRun(session,
                               line.script ? playScript(game, session, line, run.commands, out, err)
                                           : playFrames(game, line, out, err),
                               err);
    if (line.benchFrames) {
        out << game.drawTimer().report(game.qualityName()) << std::endl;
    }
    return code;
}

}  // namespace

bool hasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset.
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

int runDesktop(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (!configUsable(line, err)) {
        return 2;
    }
    std::shared_ptr<const LevelLibrary> levels = shippedLevels(err);
    if (!levels) {
        return 2;
    }
    if (!hasDisplay()) {
        err << "carstunts: no display ($DISPLAY, $WAYLAND_DISPLAY); playing headless\n";
        return runHeadless(line, out, err);
    }
    std::optional<ScriptedRun> run = startScriptedRun(line, err);
    if (!run) {
        return 2;
    }
    std::future<PreparedGame> preparing;
    // The callback starts the preparation from inside Window::open, so that both go on at once.
    const std::unique_ptr<Window> window =
        Window::open({line.windowWidth, line.windowHeight, line.fullscreen}, err,
                     [&] { preparing = prepareGame(line, levels); });
    try {
        // Joined before the window is looked at, because the session must be complete before it
        // can be used or let go. A std::runtime_error thrown on the thread comes out here and ends
        // in exit code 1.
        PreparedGame prepared = preparing.get();
        if (!window) {
            // The prepared session has printed nothing and played no frame: the headless run
            // starts afresh on the same save, once this one has let it go.
            prepared = {};
            run.reset();
            err << "carstunts: playing headless\n";
            return runHeadless(line, out, err);
        }
        return play(*window, line, *run, prepared, out, err);
    } catch (const std::runtime_error& error) {
        err << "carstunts: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace cs
