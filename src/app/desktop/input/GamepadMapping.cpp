/*
 * Converts raw gamepad values into driving amounts and button controls. Axis values are first
 * scaled to a common range, then the stick loses its dead zone and merges with the d-pad, while
 * each trigger merges with a button. Nothing here touches the device or keeps state.
 */
#include "app/desktop/input/GamepadMapping.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

constexpr float kDeadZone = 0.15f;

// The stick past the dead zone, rescaled so that steering starts from nothing.
float outsideDeadZone(float value) {
    // What lies beyond 0.15 is stretched over the remaining 0.85: 0.15 gives 0, 0.575 gives 0.5
    // and 1 gives 1. The sign, lost in the absolute value, is put back below.
    const float beyond = std::max(0.0f, std::abs(value) - kDeadZone) / (1.0f - kDeadZone);
    return std::copysign(std::min(beyond, 1.0f), value);
}

}  // namespace

HeldDrive heldFromPad(const PadReading& pad) {
    const float dpad = (pad.dpadRight ? 1.0f : 0.0f) - (pad.dpadLeft ? 1.0f : 0.0f);
    // The larger of trigger and button counts, so A gives full throttle even with the trigger half
    // pulled. Stick and d-pad add instead and can oppose each other.
    return {std::max(pad.rightTrigger, pad.a ? 1.0f : 0.0f),
            std::max(pad.leftTrigger, pad.b ? 1.0f : 0.0f),
            std::clamp(outsideDeadZone(pad.stickX) + dpad, -1.0f, 1.0f)};
}

// A, B and the d-pad give no control here, because heldFromPad reads them as held state. Y gives
// the reset.
std::optional<DriveControl> padButtonControl(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_X:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return DriveControl::Nitro;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return DriveControl::RearView;
        case SDL_CONTROLLER_BUTTON_Y:
            return DriveControl::Reset;
        case SDL_CONTROLLER_BUTTON_START:
            return DriveControl::Pause;
        default:
            return std::nullopt;
    }
}

float padAxis(Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back.
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace cs
