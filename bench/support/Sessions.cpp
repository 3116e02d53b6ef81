/*
 * Gives benchmarks a booted game and a way to drive it by script, without disk saves or printed
 * output.
 */
#include "support/Sessions.h"

#include <sstream>

#include "app/host/ScriptParser.h"
#include "app/host/ScriptRunner.h"

namespace cs::bench {

std::unique_ptr<GameSession> bootedSession() {
    SessionOptions options;
    options.memorySave = true;
    auto session = std::make_unique<GameSession>(std::move(options));
    session->boot();
    session->frame();
    return session;
}

bool runQuietly(GameSession& session, const std::string& script) {
    std::string error;
    const auto commands = parseScript(script, error);
    std::ostringstream quiet;
    ScriptRunner runner(session, quiet, quiet);
    // A failed parse leaves commands empty, so the test must come before the dereference.
    return commands && runner.run(*commands) == 0;
}

}  // namespace cs::bench
