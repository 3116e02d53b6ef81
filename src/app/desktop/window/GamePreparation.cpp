/*
 * Finds and loads the font and boots the session on a worker thread, so that the caller can open
 * the window meanwhile; get() on the returned future hands both over.
 */
#include "app/desktop/window/GamePreparation.h"

#include <filesystem>
#include <sstream>

#include "app/host/PlayCommandLine.h"

namespace cs {

std::string fontFile() {
    const std::filesystem::path folder(CARSTUNTS_FONT_DIR);
    std::error_code error;
    // The error_code overload answers false instead of throwing, so a folder that cannot be
    // examined falls through to the plain DejaVuSans.
    if (std::filesystem::exists(folder / "DejaVuSans-Bold.ttf", error)) {
        return (folder / "DejaVuSans-Bold.ttf").string();
    }
    return (folder / "DejaVuSans.ttf").string();
}

namespace {

PreparedGame prepare(const CommandLine& line, std::shared_ptr<const LevelLibrary> levels) {
    PreparedGame game;
    std::ostringstream problem;
    game.font = FontAtlas::load(fontFile(), problem);
    game.fontProblem = problem.str();
    game.session = std::make_unique<GameSession>(sessionOptions(line, nullptr, std::move(levels)));
    game.session->engine().rendering().drawsWorld = true;
    game.session->boot();
    return game;
}

}  // namespace

std::future<PreparedGame> prepareGame(const CommandLine& line,
                                      std::shared_ptr<const LevelLibrary> levels) {
    // `line` is captured by reference and must outlive the task; `levels` is shared and kept alive
    // by the lambda.
    return std::async(std::launch::async,
                      [&line, levels = std::move(levels)] { return prepare(line, levels); });
}

void showTranscript(GameSession& session, std::ostream& out) {
    session.engine().transcript().echoFromStart(out);
}

}  // namespace cs
