#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cs {

extern const char* const kGhostMakeUsage;

// `carstunts ghost make FOLDER [LEVEL...]`: the autopilot drives each level (gt-01 ... imp-15;
// all thirty when none is named) headless with stock car 0, and its ghost is written to
// FOLDER/LEVEL.ghost, one line each. 0 when every one was made, 1 when the autopilot did not
// finish one, 2 for bad arguments or levels.
int runGhostMake(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cs
