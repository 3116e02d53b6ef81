// The main menu's button dispatch and its services.
#include "engine/OptionalRefs.h"
#include "menus/MainMenuController.h"
#include "services/GameServiceCalls.h"

namespace cs {

void MainMenuController::quality() {
    settings.quality();
}

void MainMenuController::quality1() {
    settings.quality1();
}

void MainMenuController::MusicSlider() {
    settings.MusicSlider();
}

void MainMenuController::SoundSlider() {
    settings.SoundSlider();
}

void MainMenuController::btnClickSound() {
    settings.btnClickSound();
}

void MainMenuController::Achievement() {
    withGames(engine(), [](GPGManager& games) {
        games.Signin();
        games.ShowAchievement();
    });
}

void MainMenuController::LeaderBoard() {
    withGames(engine(), [](GPGManager& games) {
        games.Signin();
        games.ShowLeaderboard();
    });
}

void MainMenuController::ButtonClick(const GameObject& button) {
    const std::string& name = button.name();
    if (name == "Play") {
        play();
    } else if (name == "Upgrade") {
        openUpgradeView();
    } else if (name == "UpgradeExit") {
        exitUpgradeView(true);
    } else if (name == "ExitUpgradePanel") {
        exitUpgradeView(false);
    } else if (name == "Setting" || name == "Exit") {
        btnClickSound();
        setActive(name == "Setting" ? _settingPanel : _exitPanel, true);
    } else if (name == "SettingExit") {
        setActive(_settingPanel, false);
        btnClickSound();
    } else if (name == "No") {
        btnClickSound();
        setActive(_exitPanel, false);
    } else if (name == "Yes") {
        engine().app().Quit();
    } else if (name == "FreeCoins" || name == "Back") {
        setActive(freeCoinsPanel, name == "FreeCoins");
    }
}

}  // namespace cs
