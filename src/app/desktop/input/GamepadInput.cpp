#include "app/desktop/input/GamepadInput.h"

#include "app/desktop/input/GamepadMapping.h"
#include "app/desktop/input/KeyboardInput.h"

namespace cs {

void GamepadInput::open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    openFirst();
}

GamepadInput::~GamepadInput() {
    if (pad_ != nullptr) {
        SDL_GameControllerClose(pad_);
    }
    if (available_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void GamepadInput::openFirst() {
    if (!available_ || pad_ != nullptr) {
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            pad_ = SDL_GameControllerOpen(i);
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
            if (pad_ != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) ==
                                       event.cdevice.which) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
                openFirst();
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<DriveControl> control =
                    padButtonControl(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
                keys.control(*control, event.type == SDL_CONTROLLERBUTTONDOWN, engine);
            }
            return true;
        default:
            return false;
    }
}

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
