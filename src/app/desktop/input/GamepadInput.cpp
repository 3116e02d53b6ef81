/*
 * Connects one game controller to the menus and the driving controls. Button and stick events are
 * offered to the menu as key names, and button presses it does not take go on to the keyboard's
 * control handling. The pedals and steering bypass events and are read from the pad when asked
 * for. Opening must come first; after that, plug and unplug events keep the chosen pad current.
 */
#include "app/desktop/input/GamepadInput.h"

#include "app/desktop/input/GamepadMapping.h"
#include "app/desktop/input/KeyboardInput.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/MenuFocus.h"

namespace cs {

void GamepadInput::open() {
    if (opened_) {
        return;
    }
    // Set before the result is known, so a failed start is not tried again on later calls.
    opened_ = true;
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    openFirst();
}

GamepadInput::~GamepadInput() {
    // The pad is closed while its subsystem is still running. The subsystem is quit only if its
    // start succeeded, which keeps SDL's count of starts and quits even.
    if (pad_ != nullptr) {
        SDL_GameControllerClose(pad_);
    }
    if (available_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void GamepadInput::openFirst() {
    // A pad already in use keeps its place when another is plugged in.
    if (!available_ || pad_ != nullptr) {
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            pad_ = SDL_GameControllerOpen(i);
            // A pad that fails to open leaves pad_ null, and the search goes on to the next.
            if (pad_ != nullptr) {
                return;
            }
        }
    }
}

bool GamepadInput::handle(const SDL_Event& event, KeyboardInput& keys, Engine& engine) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openFirst();
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A removal event carries an instance id, not the device index used for opening, so
            // that is what is compared. Losing some other pad changes nothing; losing this one
            // starts a search for a replacement.
            if (pad_ != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) ==
                                       event.cdevice.which) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
                openFirst();
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            stick(event.caxis, engine);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                engine.input().setLastDevice(InputDevice::Gamepad);
                const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
                // The menu gets the first say on a press, and a press it takes must not also work
                // a driving control.
                if (const std::optional<std::string_view> key = padMenuKey(button);
                    key && menu(*key, engine)) {
                    return true;
                }
            }
            // Releases come here without asking the menu, so a nitro begun before a menu opened is
            // still let go.
            if (const std::optional<DriveControl> control =
                    padButtonControl(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
                keys.control(*control, event.type == SDL_CONTROLLERBUTTONDOWN, engine);
            }
            return true;
        default:
            return false;
    }
}

bool GamepadInput::menu(std::string_view keyName, Engine& engine) {
    MenuFocus& focus = engine.global<MenuFocus>();
    // A key being chosen for a driving control comes from the keyboard; B still gives up.
    if (focus.capturing() && keyName != "Escape") {
        // Reporting the key as taken also keeps the button from reaching the driving controls
        // during the choice.
        return true;
    }
    return focus.key(engine, keyName);
}

void GamepadInput::stick(const SDL_ControllerAxisEvent& motion, Engine& engine) {
    const auto axis = static_cast<SDL_GameControllerAxis>(motion.axis);
    const float value = padAxis(motion.value);
    // Serves twice: smaller movements do not make the pad the last used device, and the stick must
    // fall below this before it can give another arrow.
    constexpr float kMoved = 0.3f;
    if (std::abs(value) > kMoved) {
        engine.input().setLastDevice(InputDevice::Gamepad);
    }
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return;
    }
    // Each axis has its own flag, so a push across does not block one along.
    bool& pushed = stickPushed_[axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1];
    const std::optional<std::string_view> key = stickMenuKey(axis, value);
    if (key && !pushed) {
        menu(*key, engine);
    }
    // The push is used up whether or not the menu took the arrow. Between the two thresholds the
    // flag keeps its value, so a trembling stick does not repeat.
    if (key) {
        pushed = true;
    } else if (std::abs(value) < kMoved) {
        pushed = false;
    }
}

// Reads the pad's present state, so a caller needs no record of earlier events. Without a pad all
// amounts are zero.
HeldDrive GamepadInput::held() const {
    if (pad_ == nullptr) {
        return {};
    }
    const auto axis = [this](SDL_GameControllerAxis which) {
        return padAxis(SDL_GameControllerGetAxis(pad_, which));
    };
    const auto button = [this](SDL_GameControllerButton which) {
        return SDL_GameControllerGetButton(pad_, which) != 0;
    };
    PadReading reading;
    reading.stickX = axis(SDL_CONTROLLER_AXIS_LEFTX);
    reading.leftTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    reading.rightTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    reading.dpadLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    reading.dpadRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    reading.a = button(SDL_CONTROLLER_BUTTON_A);
    reading.b = button(SDL_CONTROLLER_BUTTON_B);
    return heldFromPad(reading);
}

}  // namespace cs
