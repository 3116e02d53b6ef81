#pragma once

#include <memory>
#include <vector>

#include "engine/Rendering.h"

namespace cs {

class Engine;

// Sets one of the sky materials as the scene's sky, drawn uniformly from all but the last; with
// one material, that one. With none the sky stays as it is.
void ChangeSkyboxes(Engine& engine, const std::vector<std::shared_ptr<Material>>& skyboxes);

}  // namespace cs
