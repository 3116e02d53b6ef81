#pragma once

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace cs::test {

// Registers a scene under `name`, loads it and runs the frame that builds and wakes it.
inline void loadBuiltScene(Engine& engine, const std::string& name, SceneBuilder builder) {
    engine.scenes().registerScene(name, std::move(builder));
    engine.scenes().LoadScene(name);
    engine.step();
}

}  // namespace cs::test
