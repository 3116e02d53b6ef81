#pragma once

#include <iosfwd>

#include "app/host/CommandLine.h"

namespace cs {

// `carstunts play` with a display: the game in a window from the boot scene, the engine
// stepping at its fixed rate of real time and drawing every frame. Without a display it says
// so in one line and plays headless. The exit code is the headless host's.
int runDesktop(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace cs
