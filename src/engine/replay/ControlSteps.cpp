/*
 * Converts controls between floats and whole steps, and between named fields and an indexed
 * channel array that coding loops can walk.
 */
#include "engine/replay/ControlSteps.h"

#include <cmath>

namespace cs {

namespace {

// Halves round away from zero and nothing is clamped: 0.3 becomes 38.4, then 38, which valueOf
// turns into 0.296875.
int stepOf(float value) {
    return static_cast<int>(std::lround(value * static_cast<float>(kControlSteps)));
}

// Dividing by 128, a power of two, is exact, so a step survives the trip to float and back.
float valueOf(int step) {
    return static_cast<float>(step) / static_cast<float>(kControlSteps);
}

}  // namespace

ControlSteps toSteps(const DriveControls& controls) {
    return {stepOf(controls.throttle), stepOf(controls.brake), stepOf(controls.steer),
            controls.nitro, controls.reset};
}

DriveControls fromSteps(const ControlSteps& steps) {
    return {valueOf(steps.throttle), valueOf(steps.brake), valueOf(steps.steer), steps.nitro,
            steps.reset};
}

std::array<int, kControlChannels> channelsOf(const ControlSteps& steps) {
    return {steps.throttle, steps.brake, steps.steer, steps.nitro ? 1 : 0, steps.reset ? 1 : 0};
}

ControlSteps stepsOf(const std::array<int, kControlChannels>& channels) {
    return {channels[0], channels[1], channels[2], channels[3] != 0, channels[4] != 0};
}

}  // namespace cs
