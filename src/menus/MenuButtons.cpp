/*
 * Turns button names into opening or closing dialogs, quitting the application and calls to the
 * game services. Panels are only switched on or off, so no state is kept here.
 */
#include "menus/MenuButtons.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "services/GameServiceCalls.h"

namespace cs {

void MenuButtons::press(std::string_view name, const ClickSound& click) {
    if (name == "Setting" || name == "Exit") {
        click.play();
        // One branch serves both dialogs: "Setting" opens the settings panel, "Exit" the exit
        // panel.
        setActive(name == "Setting" ? _settingPanel : _exitPanel, true);
    } else if (name == "SettingExit") {
        setActive(_settingPanel, false);
        click.play();
    } else if (name == "No") {
        click.play();
        setActive(_exitPanel, false);
    } else if (name == "Yes") {
        engine_.app().Quit();
    } else if (name == "FreeCoins" || name == "Back") {
        // The comparison is the new state: "FreeCoins" gives true and opens the panel, "Back"
        // gives false and closes it.
        setActive(freeCoinsPanel, name == "FreeCoins");
    }
}

void MenuButtons::Achievement() {
    withGames(engine_, [](GPGManager& games) {
        // Sign-in is requested before the screen is asked for.
        games.Signin();
        games.ShowAchievement();
    });
}

void MenuButtons::LeaderBoard() {
    withGames(engine_, [](GPGManager& games) {
        games.Signin();
        games.ShowLeaderboard();
    });
}

void MenuButtons::hideSignin() {
    setActive(signinBtn, false);
}

}  // namespace cs
