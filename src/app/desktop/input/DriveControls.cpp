/*
 * Turns held keys and pad readings into the values one step of driving sets. Keys map to controls,
 * held controls become pedal and steering amounts, and keyboard and pad amounts are merged before
 * the steering mode decides which outputs are filled. The functions keep no state: the caller
 * passes in the steer of the step before.
 */
#include "app/desktop/input/DriveControls.h"

#include <algorithm>

#include "vehicle/VehicleController.h"

namespace cs {

namespace {

// The car steers by twice the device's tilt: half a tilt is a full turn.
constexpr float kFullTilt = 0.5f;

}  // namespace

std::optional<DriveControl> keyControl(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
        case SDLK_w:
            return DriveControl::Throttle;
        case SDLK_DOWN:
        case SDLK_s:
            return DriveControl::Brake;
        case SDLK_LEFT:
        case SDLK_a:
            return DriveControl::Left;
        case SDLK_RIGHT:
        case SDLK_d:
            return DriveControl::Right;
        case SDLK_SPACE:
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return DriveControl::Nitro;
        case SDLK_c:
            return DriveControl::RearView;
        case SDLK_ESCAPE:
            return DriveControl::Pause;
        case SDLK_r:
            return DriveControl::Reset;
        default:
            return std::nullopt;
    }
}

// Flags rather than sums, so holding both Up and W is still a throttle of 1. Keys with no control,
// or with one that is not a pedal or a direction, change nothing. Left and right together give 1 -
// 1 = 0.
HeldDrive heldFromKeys(const std::vector<SDL_Keycode>& held) {
    bool throttle = false;
    bool brake = false;
    bool left = false;
    bool right = false;
    for (const SDL_Keycode key : held) {
        const std::optional<DriveControl> control = keyControl(key);
        throttle = throttle || control == DriveControl::Throttle;
        brake = brake || control == DriveControl::Brake;
        left = left || control == DriveControl::Left;
        right = right || control == DriveControl::Right;
    }
    const auto amount = [](bool on) { return on ? 1.0f : 0.0f; };
    return {amount(throttle), amount(brake), amount(right) - amount(left)};
}

// Amounts add before they are limited: a key's steer of 1 with the pad's 0.5 stays at 1, while 1
// with -1 cancels to 0.
HeldDrive combined(const HeldDrive& a, const HeldDrive& b) {
    return {std::min(1.0f, a.throttle + b.throttle), std::min(1.0f, a.brake + b.brake),
            std::clamp(a.steer + b.steer, -1.0f, 1.0f)};
}

SteeringMode steeringMode(const VehicleInputSettings& settings) {
    // The accelerometer wins when both settings are on.
    if (settings.useAccelerometer) {
        return SteeringMode::Tilt;
    }
    return settings.useSteeringWheel ? SteeringMode::Wheel : SteeringMode::Arrows;
}

DriveAxes driveAxes(const HeldDrive& held, SteeringMode mode, float previousSteer) {
    DriveAxes axes;
    axes.vertical = held.throttle - held.brake;
    axes.horizontal = held.steer;
    if (mode == SteeringMode::Tilt) {
        // Set on every step in this mode, zero included, so letting go levels the tilt again. A
        // full steer of -1 gives -0.5.
        axes.tilt = held.steer * kFullTilt;
    } else if (mode == SteeringMode::Wheel && held.steer != previousSteer) {
        axes.wheel = held.steer;
    }
    return axes;
}

}  // namespace cs
