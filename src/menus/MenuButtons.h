#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "menus/ClickSound.h"

namespace cs {

// The menu view's own buttons: the settings, exit and free-coin dialogs they open and close,
// signing in, and the platform's achievements and leaderboard screens.
class MenuButtons {
  public:
    explicit MenuButtons(Engine& engine) : engine_(engine) {}

    // Set in the scene.
    Ref<GameObject> _settingPanel, _exitPanel, freeCoinsPanel;
    Ref<GameObject> signinBtn;  // hidden once the player has signed in through it

    // "Setting", "SettingExit", "Exit", "No", "Yes", "FreeCoins" and "Back"; any other name does
    // nothing.
    void press(std::string_view name, const ClickSound& click);
    void Achievement();
    void LeaderBoard();
    void hideSignin();

  private:
    Engine& engine_;
};

}  // namespace cs
