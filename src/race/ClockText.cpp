#include "race/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cs {

namespace {

std::string minutesAndSeconds(long minutes, long seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%ld : %02ld", minutes, seconds);
    return text;
}

}  // namespace

std::string clockText(float seconds, SecondsRounding rounding) {
    if (rounding == SecondsRounding::wholeTime) {
        const long whole = std::max(0L, std::lround(seconds));
        return minutesAndSeconds(whole / 60, whole % 60);
    }
    return minutesAndSeconds(static_cast<int>(std::floor(seconds / 60.0f)),
                             static_cast<int>(std::lround(std::fmod(seconds, 60.0f))));
}

}  // namespace cs
