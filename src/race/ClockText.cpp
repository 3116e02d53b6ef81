/*
 * Rounds and clamps a time before splitting it, so 125.4 gives "2 : 05".
 */
#include "race/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cs {

std::string clockText(float seconds) {
    const long whole = std::max(0L, std::lround(seconds));
    char text[48];
    std::snprintf(text, sizeof text, "%ld : %02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace cs
