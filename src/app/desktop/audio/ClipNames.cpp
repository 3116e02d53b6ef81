/*
 * Maps the game's clip names to synthesised clips by an exact, case-sensitive search through a
 * small table.
 */
#include "app/desktop/audio/ClipNames.h"

#include <array>
#include <utility>

namespace cs {

namespace {

// Names that share a clip also share its one-shot gap in the director. Keep the size equal to the
// entries: a spare slot would hold an empty name, which an empty query would match.
constexpr std::array<std::pair<std::string_view, ClipId>, 14> kNames{{
    {"click", ClipId::Click},
    {"count", ClipId::Coin},
    {"coin", ClipId::Coin},
    {"nitro", ClipId::Nitro},
    {"complete", ClipId::Fanfare},
    {"finish", ClipId::Fanfare},
    {"claim", ClipId::Chime},
    {"star", ClipId::Chime},
    {"car-appear", ClipId::Chime},
    {"menu-music", ClipId::Music},
    {"race-music", ClipId::Music},
    {"garage-music", ClipId::Music},
    {"music", ClipId::Music},
    {"engine", ClipId::EngineHum},
}};

}  // namespace

std::optional<ClipId> clipNamed(std::string_view name) {
    for (const auto& [known, id] : kNames) {
        if (known == name) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace cs
