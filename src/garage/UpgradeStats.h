#pragma once

#include <optional>
#include <string_view>

#include "model/CarUpgrades.h"

namespace cs {

// The name of the upgrade panel's button that buys `stat`.
std::string_view statButton(Stat stat);
// The stat bought by the button named `name`; none for any other name.
std::optional<Stat> statForButton(std::string_view name);

}  // namespace cs
