/*
 * Scales real time by the chosen speed before the frame clock counts it: at 4.0, 0.1 s counts as
 * 0.4 s.
 */
#include "app/desktop/window/ReplayPace.h"

namespace cs {

// Time that passes while paused never reaches the clock, so resuming owes no burst of steps.
int ReplayPace::stepsOwed(double elapsedSeconds) {
    if (paused_) {
        return 0;
    }
    return clock_.stepsOwed(elapsedSeconds * static_cast<double>(speed()));
}

void ReplayPace::choose(int speedIndex) {
    if (speedIndex >= 0 && speedIndex < static_cast<int>(kReplaySpeeds.size())) {
        speed_ = speedIndex;
    }
}

}  // namespace cs
