#pragma once

#include <SDL_keycode.h>

#include <array>
#include <optional>
#include <vector>

#include "model/DesktopSettings.h"

namespace cs {

struct VehicleInputSettings;

// The race's controls as the keyboard and a gamepad give them.
enum class DriveControl { Throttle, Brake, Left, Right, Nitro, RearView, Pause, Reset };

// The key of each driving action, in the order of DrivingAction.
struct DrivingKeys {
    std::array<SDL_Keycode, kDrivingActionCount> keys{};
};
// The keys as the settings hold them (a name SDL does not know leaves its action without a key).
DrivingKeys drivingKeys(const DesktopSettings& settings);
// The keys the game starts with: arrows, space, C and Escape.
const DrivingKeys& defaultDrivingKeys();

// The bound keys first; then, while those keys are bound to nothing, WASD steer and drive,
// shift holds the nitro and R puts the car back on the road.
std::optional<DriveControl> keyControl(SDL_Keycode key,
                                       const DrivingKeys& bound = defaultDrivingKeys());

// How hard the player asks for each, this step.
struct HeldDrive {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
    float steer = 0;     // -1 (left) .. 1 (right)
};

// The held keys' controls: both pedals or both directions cancel out.
HeldDrive heldFromKeys(const std::vector<SDL_Keycode>& held,
                       const DrivingKeys& bound = defaultDrivingKeys());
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
