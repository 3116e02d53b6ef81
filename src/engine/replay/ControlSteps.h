#pragma once

#include <array>

#include "engine/replay/DriveControls.h"

namespace cs {

// Throttle, brake and steer are taken in steps of 1/128 of their range (0, 0.5 and 1 are
// steps), so that a replay holds exactly the controls the car was given.
inline constexpr int kControlSteps = 128;

// One frame's controls in those steps: throttle and brake 0..128, steer -128..128.
struct ControlSteps {
    int throttle = 0;
    int brake = 0;
    int steer = 0;
    bool nitro = false;
    bool reset = false;

    bool operator==(const ControlSteps&) const = default;
};

// The nearest steps.
ControlSteps toSteps(const DriveControls& controls);
DriveControls fromSteps(const ControlSteps& steps);

// The controls as five channels of whole numbers (the switches 0 or 1), in the order throttle,
// brake, steer, nitro, reset, and back.
inline constexpr int kControlChannels = 5;
std::array<int, kControlChannels> channelsOf(const ControlSteps& steps);
ControlSteps stepsOf(const std::array<int, kControlChannels>& channels);

// Each channel's lowest and highest value.
struct ChannelRange {
    int lowest;
    int highest;
};
inline constexpr std::array<ChannelRange, kControlChannels> kChannelRanges{{
    {0, kControlSteps},
    {0, kControlSteps},
    {-kControlSteps, kControlSteps},
    {0, 1},
    {0, 1},
}};

}  // namespace cs
