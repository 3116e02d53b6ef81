/*
 * Translates between key names and SDL keycodes in both directions. Letters are computed and the
 * other keys come from one table that both directions search, so a name and its key always convert
 * back to each other.
 */
#include "app/desktop/input/KeyNames.h"

#include <array>
#include <utility>

namespace cs {

namespace {

constexpr std::array<std::pair<std::string_view, SDL_Keycode>, 8> kNamedKeys{{
    {"Escape", SDLK_ESCAPE},
    {"Return", SDLK_RETURN},
    {"Left", SDLK_LEFT},
    {"Right", SDLK_RIGHT},
    {"Up", SDLK_UP},
    {"Down", SDLK_DOWN},
    {"Tab", SDLK_TAB},
    {"Space", SDLK_SPACE},
}};

}  // namespace

std::optional<SDL_Keycode> keycodeNamed(std::string_view name) {
    // Only capitals count as letter names: "C" gives SDLK_a + 2, which is SDLK_c, while "c" falls
    // through and finds nothing. This relies on SDL's letter codes being consecutive.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<SDL_Keycode>(SDLK_a + (name[0] - 'A'));
    }
    for (const auto& [named, key] : kNamedKeys) {
        if (named == name) {
            return key;
        }
    }
    return std::nullopt;
}

std::string keyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    }
    for (const auto& [named, code] : kNamedKeys) {
        if (code == key) {
            return std::string(named);
        }
    }
    // Shift, for one, ends up here, so callers must be ready for an empty name.
    return "";
}

}  // namespace cs
