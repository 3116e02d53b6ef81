#pragma once

#include <memory>
#include <string>

#include "engine/Rendering.h"

namespace cs {

class Scene;

// A gradient sky of the sky list, named as the renderer knows it ("SkyDay", ...), with the
// colour at its top.
std::shared_ptr<Material> skyMaterial(std::string name, Color top);
// The day sky and its sun, for the scenes that show something in plain daylight.
void addDaySkyAndSun(Scene& scene);

}  // namespace cs
