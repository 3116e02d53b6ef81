#pragma once

#include <iosfwd>

#include "app/host/CommandLine.h"

namespace cs {

// Whether there is a display for a window: SDL would otherwise fall back to drawing on no screen
// at all (a console's framebuffer, or nothing). A video driver asked for by name is taken at its
// word.
bool hasDisplay();

// `carstunts play` with a display: the game in a window from the boot scene, the engine
// stepping at its fixed rate of real time and drawing every frame. Without a display it says
// so in one line and plays headless. The exit code is the headless host's.
int runDesktop(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace cs
