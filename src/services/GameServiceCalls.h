#pragma once

#include <utility>

#include "engine/Engine.h"
#include "services/GPGManager.h"

namespace cs {

struct AbsentGamesManager {
    bool reported = false;
};

// Calls through the long-lived game-services manager; a scene opened without it skips the call,
// and says so once.
template <class Fn>
void withGames(Engine& engine, Fn&& fn) {
    if (GPGManager* games = GPGManager::Instance(engine)) {
        fn(*games);
    } else if (!std::exchange(engine.global<AbsentGamesManager>().reported, true)) {
        engine.log("GPGManager: none loaded; game-service calls are skipped");
    }
}

}  // namespace cs
