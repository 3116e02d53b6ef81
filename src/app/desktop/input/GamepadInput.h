#pragma once

#include <SDL.h>

#include <string_view>

#include "app/desktop/input/DriveControls.h"

namespace cs {

class Engine;
class KeyboardInput;

// The first gamepad SDL knows as a game controller, plugged in before the game or during it,
// as the keyboard's controls (GamepadMapping). Without one, it holds nothing. SDL looks for pads
// only once `open` is called: a run that never reads one (a scenario script) never waits on it.
class GamepadInput {
  public:
    GamepadInput() = default;
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Takes the controller events (a pad added or removed, a button); false for any other.
    void open();
    bool handle(const SDL_Event& event, KeyboardInput& keys, Engine& engine);
    HeldDrive held() const;

  private:
    void openFirst();
    // A menu key from the pad; true when the menu took it.
    bool menu(std::string_view keyName, Engine& engine);
    void stick(const SDL_ControllerAxisEvent& motion, Engine& engine);

    bool opened_ = false;
    bool available_ = false;
    SDL_GameController* pad_ = nullptr;
    // The stick's arrow is given once per push: it must come back before it gives another.
    bool stickPushed_[2] = {false, false};  // across, along
};

}  // namespace cs
