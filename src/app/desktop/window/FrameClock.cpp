/*
 * Turns elapsed real time into whole engine steps, carrying the remainder over to the next call.
 */
#include "app/desktop/window/FrameClock.h"

#include <algorithm>

namespace cs {

int FrameClock::stepsOwed(double elapsedSeconds) {
    owed_ = std::min(owed_ + std::max(elapsedSeconds, 0.0), 0.25);
    int steps = 0;
    while (owed_ >= step_) {
        owed_ -= step_;
        ++steps;
    }
    return steps;
}

}  // namespace cs
