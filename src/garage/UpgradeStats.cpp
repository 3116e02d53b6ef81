/*
 * Translates between stats and button names through one table, so both directions agree.
 */
#include "garage/UpgradeStats.h"

#include <array>

namespace cs {

namespace {

// Indexed by the value of Stat, so the order must follow that enum.
constexpr std::array<std::string_view, 4> kStatButtons{"speed", "nitro", "accelarator", "steering"};

}  // namespace

std::string_view statButton(Stat stat) {
    return kStatButtons[static_cast<std::size_t>(stat)];
}

std::optional<Stat> statForButton(std::string_view name) {
    for (Stat stat : kStats) {
        if (statButton(stat) == name) {
            return stat;
        }
    }
    return std::nullopt;
}

}  // namespace cs
