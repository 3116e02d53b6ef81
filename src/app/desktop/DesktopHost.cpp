/*
 * Chooses how the game runs on a desktop: in a window, or headless when there is no display or the
 * window cannot be opened. The windowed path turns the command line into session options, boots
 * the session and only then builds the DesktopGame that runs it. Its exit code is 0 for a finished
 * run and 1 for a failed screenshot or a runtime_error.
 */
#include "app/desktop/DesktopHost.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "app/desktop/DesktopGame.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/Window.h"
#include "app/host/GameSession.h"
#include "app/host/HeadlessHost.h"

namespace cs {

namespace {

std::string fontFile() {
    const std::filesystem::path folder(CARSTUNTS_FONT_DIR);
    std::error_code error;
    // Given an error code, exists answers false instead of throwing, and the plain face is used.
    if (std::filesystem::exists(folder / "DejaVuSans-Bold.ttf", error)) {
        return (folder / "DejaVuSans-Bold.ttf").string();
    }
    return (folder / "DejaVuSans.ttf").string();
}

// SDL would otherwise fall back to drawing on no screen at all (a console's framebuffer, or
// nothing), which is no game to play. A video driver asked for by name is taken at its word.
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

SessionOptions sessionOptions(const CommandLine& line, std::ostream& out) {
    SessionOptions options;
    options.framesPerSecond = line.framesPerSecond;
    options.seed = line.seed;
    if (line.saveDirectory) {
        options.saveDirectory = *line.saveDirectory;
    }
    if (line.configFile) {
        options.configFile = *line.configFile;
    }
    options.echo = &out;
    return options;
}

int play(Window& window, const CommandLine& line, std::ostream& out, std::ostream& err) {
    // Font and session are declared before the game that uses them, so they are destroyed after
    // it.
    const std::unique_ptr<FontAtlas> font = FontAtlas::load(fontFile(), err);
    GameSession session(sessionOptions(line, out));
    session.boot();
    DesktopGame game(window, session, font.get());
    if (!game.run({line.frames, line.screenshot})) {
        err << "carstunts: cannot write the screenshot " << *line.screenshot << "\n";
        return 1;
    }
    out.flush();
    return 0;
}

}  // namespace

int runDesktop(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (!hasDisplay()) {
        err << "carstunts: no display ($DISPLAY, $WAYLAND_DISPLAY); playing headless\n";
        return runHeadless(line, out, err);
    }
    const std::unique_ptr<Window> window = Window::open({1280, 720, line.fullscreen}, err);
    if (!window) {
        err << "carstunts: playing headless\n";
        return runHeadless(line, out, err);
    }
    // The window is opened outside the try, so it still exists while an exception destroys what
    // play built.
    try {
        return play(*window, line, out, err);
    } catch (const std::runtime_error& error) {
        err << "carstunts: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace cs
