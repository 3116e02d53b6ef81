#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace cs {

// The keys by the names the engine's Input and the scripts use: "Escape", "Return", "Left",
// "Right", "Up", "Down", "Tab", "Space" and the letters "A" to "Z".
std::optional<SDL_Keycode> keycodeNamed(std::string_view name);
// The name of `key`, or empty for a key without one.
std::string keyName(SDL_Keycode key);

}  // namespace cs
