#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cs {

extern const char* const kLevelCheckUsage;

// `carstunts level check FILE...`: each level file read and checked, then built headless and
// driven by the autopilot and by the novice (up to three attempts, each a little slower), one
// line per level. 0 when the autopilot finished every level, 1 when not, 2 (with one line per
// bad file, nothing driven) when a file is bad or none is given.
int runLevelCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

}  // namespace cs
