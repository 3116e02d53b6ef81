#pragma once

namespace cs {

// The inputs a car read in one frame, exactly: throttle (below 0 the brake) and steer, each -1
// to 1. A replay keeps them beside the steps when its driver gave values between the steps (the
// autopilot, a stick, a steering wheel), so that the run plays again to the bit.
struct ExactInputs {
    float throttle = 0;
    float steer = 0;

    bool operator==(const ExactInputs&) const = default;
};

}  // namespace cs
