#pragma once

#include <optional>
#include <string_view>

#include "engine/Color32.h"

namespace cs {

// An HTML colour text: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", hexadecimal digits of either
// case after a required "#"; a single digit stands for itself written twice ("#F00" is
// "#FF0000"), and alpha is 255 when the text has none. Anything else gives nothing.
std::optional<Color32> parseHtmlColor32(std::string_view text);
// The same, as channels from 0 to 1.
std::optional<Color> parseHtmlColor(std::string_view text);
// The digits of those forms alone, with no "#": 3, 4, 6 or 8 of them.
std::optional<Color32> parseHexDigits(std::string_view digits);

}  // namespace cs
