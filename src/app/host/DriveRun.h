#pragma once

#include <iosfwd>

#include "app/host/DriveCommandLine.h"

namespace cs {

class GameObject;
class GameSession;

// Loads the level straight away, without menus: the tutorial counted as done, the car fitted
// and under outside control. The player's car, or nothing (the reason in `err`).
GameObject* startDrivenLevel(GameSession& session, const DriveOptions& options, std::ostream& err);

// `carstunts drive`: one level played headless in lockstep with a driving program, telemetry
// out and controls in, a line each per frame. 0 when the car finished, 1 when not, 2 for bad
// options or controls.
int runDrive(const DriveOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cs
