#pragma once

#include <string>

namespace cs {

// Where a time loses its fraction of a second on a "M : SS" clock.
enum class SecondsRounding {
    // The time rounds to whole seconds before it splits into minutes: 59.6 s reads "1 : 00".
    // Below zero it reads "0 : 00".
    wholeTime,
    // The minutes begun are counted first and only the seconds past them round, so they can
    // reach 60: 59.6 s reads "0 : 60".
    pastTheMinute,
};

// "M : SS" of a time in seconds: whole minutes, then the seconds past them in two digits.
std::string clockText(float seconds, SecondsRounding rounding);

}  // namespace cs
