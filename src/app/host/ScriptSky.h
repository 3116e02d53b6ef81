#pragma once

#include <string_view>

namespace cs {

class Engine;

// The names a script's `sky` command takes.
bool isSkyName(std::string_view name);

// Puts one of the game's three skies ("day", "dusk", "night") over the running scene, as the
// race and free drive would have drawn it.
void setSky(Engine& engine, std::string_view name);

}  // namespace cs
