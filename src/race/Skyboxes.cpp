/*
 * Puts a randomly drawn material into the engine's rendering state.
 */
#include "race/Skyboxes.h"

#include "engine/Engine.h"

namespace cs {

void ChangeSkyboxes(Engine& engine, const std::vector<std::shared_ptr<Material>>& skyboxes) {
    if (skyboxes.empty()) {
        return;
    }
    const int count = static_cast<int>(skyboxes.size());
    // The upper bound is exclusive: four materials give Range(0, 3), which draws 0, 1 or 2.
    const int index = engine.random().Range(0, count - 1);
    engine.rendering().skybox = skyboxes[static_cast<std::size_t>(index)];
}

}  // namespace cs
