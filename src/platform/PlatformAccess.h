#pragma once

#include "engine/Engine.h"
#include "platform/GameConfig.h"
#include "platform/PlatformServices.h"

namespace cs {

// What the host hands the game: the outside services and the account configuration. Both are
// owned by the host and outlive every scene.
struct PlatformLink {
    PlatformServices* services = nullptr;
    const GameConfig* config = nullptr;
};

inline void linkPlatform(Engine& engine, PlatformServices& services, const GameConfig& config) {
    engine.global<PlatformLink>() = PlatformLink{&services, &config};
}

// None when the host gave no services (an engine in a unit test).
inline PlatformServices* platformServices(Engine& engine) {
    return engine.global<PlatformLink>().services;
}

inline const GameConfig* gameConfig(Engine& engine) {
    return engine.global<PlatformLink>().config;
}

}  // namespace cs
