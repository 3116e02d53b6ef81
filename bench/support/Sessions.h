#pragma once

#include <memory>
#include <string>

#include "app/host/GameSession.h"

namespace cs::bench {

// A game on a save kept in memory, booted: the boot scene's first frame has run.
std::unique_ptr<GameSession> bootedSession();

// Runs a scenario script on the session, its output dropped; false when it does not parse or
// one of its lines fails.
bool runQuietly(GameSession& session, const std::string& script);

}  // namespace cs::bench
