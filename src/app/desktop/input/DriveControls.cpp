#include "app/desktop/input/DriveControls.h"

#include <SDL_keyboard.h>

#include <algorithm>

#include "vehicle/VehicleController.h"

namespace cs {

namespace {

// The car steers by twice the device's tilt: half a tilt is a full turn.
constexpr float kFullTilt = 0.5f;

// What each driving action controls, in the order of DrivingAction.
constexpr std::array<DriveControl, kDrivingActionCount> kActionControls{
    DriveControl::Left,  DriveControl::Right,    DriveControl::Throttle, DriveControl::Brake,
    DriveControl::Nitro, DriveControl::RearView, DriveControl::Pause,
};

std::optional<DriveControl> alternateControl(SDL_Keycode key) {
    switch (key) {
        case SDLK_w:
            return DriveControl::Throttle;
        case SDLK_s:
            return DriveControl::Brake;
        case SDLK_a:
            return DriveControl::Left;
        case SDLK_d:
            return DriveControl::Right;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return DriveControl::Nitro;
        case SDLK_r:
            return DriveControl::Reset;
        default:
            return std::nullopt;
    }
}

}  // namespace

DrivingKeys drivingKeys(const DesktopSettings& settings) {
    DrivingKeys bound;
    for (const DrivingKeyRow& row : drivingKeyRows()) {
        const std::string name = settings.drivingKey(row.action);
        bound.keys[static_cast<std::size_t>(row.action)] = SDL_GetKeyFromName(name.c_str());
    }
    return bound;
}

const DrivingKeys& defaultDrivingKeys() {
    static const DrivingKeys kDefaults{
        {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_SPACE, SDLK_c, SDLK_ESCAPE}};
    return kDefaults;
}

std::optional<DriveControl> keyControl(SDL_Keycode key, const DrivingKeys& bound) {
    if (key == SDLK_UNKNOWN) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < bound.keys.size(); ++i) {
        if (bound.keys[i] == key) {
            return kActionControls[i];
        }
    }
    return alternateControl(key);
}

HeldDrive heldFromKeys(const std::vector<SDL_Keycode>& held, const DrivingKeys& bound) {
    bool throttle = false;
    bool brake = false;
    bool left = false;
    bool right = false;
    for (const SDL_Keycode key : held) {
        const std::optional<DriveControl> control = keyControl(key, bound);
        throttle = throttle || control == DriveControl::Throttle;
        brake = brake || control == DriveControl::Brake;
        left = left || control == DriveControl::Left;
        right = right || control == DriveControl::Right;
    }
    const auto amount = [](bool on) { return on ? 1.0f : 0.0f; };
    return {amount(throttle), amount(brake), amount(right) - amount(left)};
}

HeldDrive combined(const HeldDrive& a, const HeldDrive& b) {
    return {std::min(1.0f, a.throttle + b.throttle), std::min(1.0f, a.brake + b.brake),
            std::clamp(a.steer + b.steer, -1.0f, 1.0f)};
}

SteeringMode steeringMode(const VehicleInputSettings& settings) {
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
        axes.tilt = held.steer * kFullTilt;
    } else if (mode == SteeringMode::Wheel && held.steer != previousSteer) {
        axes.wheel = held.steer;
    }
    return axes;
}

}  // namespace cs
