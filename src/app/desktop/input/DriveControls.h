#pragma once

#include <SDL_keycode.h>

#include <optional>
#include <vector>

namespace cs {

struct VehicleInputSettings;

// The race's controls as the keyboard and a gamepad give them.
enum class DriveControl { Throttle, Brake, Left, Right, Nitro, RearView, Pause, Reset };

// Arrows or WASD drive and steer, space or shift hold the nitro, C the rear view, Escape pauses,
// R puts the car back on the road.
std::optional<DriveControl> keyControl(SDL_Keycode key);

// How hard the player asks for each, this step.
struct HeldDrive {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
    float steer = 0;     // -1 (left) .. 1 (right)
};

// The held keys' controls: both pedals or both directions cancel out.
HeldDrive heldFromKeys(const std::vector<SDL_Keycode>& held);
// Both at once, each within its range.
HeldDrive combined(const HeldDrive& a, const HeldDrive& b);

enum class SteeringMode { Arrows, Tilt, Wheel };
SteeringMode steeringMode(const VehicleInputSettings& settings);

// What one step's drive sets in the engine.
struct DriveAxes {
    float vertical = 0;    // the Vertical axis
    float horizontal = 0;  // the Horizontal axis
    // In tilt steering, the device's tilt (acceleration x) that steers as far as `steer`.
    std::optional<float> tilt;
    // In wheel steering, the on-screen wheel's new position; only when the steer changed since
    // the last step, so that a wheel the mouse holds is not taken from it.
    std::optional<float> wheel;
};

DriveAxes driveAxes(const HeldDrive& held, SteeringMode mode, float previousSteer);

}  // namespace cs
