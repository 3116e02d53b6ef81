// The main menu's button dispatch and its services.
#include "menus/MainMenuController.h"

namespace cs {

// This and the forwarders below give the scene one object to call, while the work stays in the
// parts.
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
    buttons.Achievement();
}

void MainMenuController::LeaderBoard() {
    buttons.LeaderBoard();
}

// Compares the object's name with four names handled here; any other goes to the buttons part
// along with the click sound.
void MainMenuController::ButtonClick(const GameObject& button) {
    const std::string& name = button.name();
    if (name == "Play") {
        play();
    } else if (name == "Upgrade") {
        openUpgradeView();
    } else if (name == "UpgradeExit") {
        // True makes exitUpgradeView() report the exit to the tutorial; the other exit button
        // passes false and skips that.
        exitUpgradeView(true);
    } else if (name == "ExitUpgradePanel") {
        exitUpgradeView(false);
    } else {
        buttons.press(name, settings.click());
    }
}

}  // namespace cs
