#pragma once

#include <SDL_gamecontroller.h>

#include <optional>
#include <string_view>

#include "app/desktop/input/DriveControls.h"

namespace cs {

// A gamepad's state this step, its axes scaled to -1..1 (the triggers 0..1).
struct PadReading {
    float stickX = 0;
    float leftTrigger = 0;
    float rightTrigger = 0;
    bool dpadLeft = false;
    bool dpadRight = false;
    bool a = false;
    bool b = false;
};

// The pedals and the steering a gamepad holds: the right trigger or A the throttle, the left
// trigger or B the brake, the left stick (past a small dead zone) or the pad the steering.
HeldDrive heldFromPad(const PadReading& pad);

// The buttons that press controls: X or the right shoulder the nitro, Y or the left shoulder
// the rear view, Start the pause.
std::optional<DriveControl> padButtonControl(SDL_GameControllerButton button);

// The menu key a button stands for: the d-pad the arrows, A Return, B Escape.
std::optional<std::string_view> padMenuKey(SDL_GameControllerButton button);

// The arrow the left stick points, once it is pushed well over to one side (y grows downwards).
std::optional<std::string_view> stickMenuKey(SDL_GameControllerAxis axis, float value);

// An axis's raw value as -1..1.
float padAxis(Sint16 raw);

}  // namespace cs
