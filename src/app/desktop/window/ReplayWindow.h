#pragma once

#include <iosfwd>

#include "app/host/ReplayCommandLine.h"

namespace cs {

// `carstunts replay FILE`: the recorded run played again in the window as it was driven, at
// the engine's fixed rate of real time and seen through the race's chase camera, without menus;
// the player's keys and mouse take no part (Escape or closing the window stops it). Then
// `drive`'s last line, and the exit code of `replay --headless`. Without a display it says so
// in one line and replays headless.
int runReplayWindow(const ReplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cs
