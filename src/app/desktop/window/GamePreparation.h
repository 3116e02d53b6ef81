#pragma once

#include <future>
#include <memory>
#include <string>

#include "app/desktop/text/FontAtlas.h"
#include "app/host/CommandLine.h"
#include "app/host/GameSession.h"

namespace cs {

// What the window's game needs besides the window: the font and the session, booted. Opening
// the window keeps SDL and Mesa busy for tens of milliseconds without the game's help, so these
// are made meanwhile.
struct PreparedGame {
    std::unique_ptr<FontAtlas> font;  // none when the font cannot be read
    std::string fontProblem;          // then the line that says so
    std::unique_ptr<GameSession> session;
};

// Makes them on a thread of its own. The session prints nothing there: `showTranscript` prints
// what it has said so far and every later line, as if it had printed from the start.
std::future<PreparedGame> prepareGame(const CommandLine& line,
                                      std::shared_ptr<const LevelLibrary> levels);
void showTranscript(GameSession& session, std::ostream& out);

}  // namespace cs
