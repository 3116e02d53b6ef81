#pragma once

#include <optional>
#include <string_view>

#include "app/desktop/audio/SynthClips.h"

namespace cs {

// The synthesised clip for one of the game's clip names; nothing for a name it does not know.
std::optional<ClipId> clipNamed(std::string_view name);

// Music follows the game's music volume; every other clip is an effect.
inline bool isMusic(ClipId id) {
    return id == ClipId::Music;
}

}  // namespace cs
