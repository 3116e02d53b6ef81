#pragma once

#include <string>

namespace cs {

// "M : SS" of a time in seconds, as every clock of the game shows it: the time rounds to whole
// seconds before it splits into minutes, so the seconds never read 60 (59.6 s is "1 : 00").
// Below zero it reads "0 : 00".
std::string clockText(float seconds);

}  // namespace cs
