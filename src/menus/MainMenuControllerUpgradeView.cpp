// The upgrade view of the car on show, opened and closed over the garage.
#include "menus/MainMenuController.h"

namespace cs {

namespace {

constexpr float kUpgradeHintDelay = 0.5f;

}  // namespace

// Bundles the garage widgets that both opening and closing the view hand to the upgrade part.
GarageControls MainMenuController::garageControls() const {
    return {property, disableonUpgrade, upgradeBtn};
}

void MainMenuController::openUpgradeView() {
    upgrades.open(count, garageControls());
    tutorial.upgradeViewOpened();
    // The hint check waits half a second after the view opens, and runs after the tutorial has
    // been told of the opening.
    Invoke("upgradeTutorial", kUpgradeHintDelay, [this] { tutorial.upgradeTutorial(); });
}

void MainMenuController::exitUpgradeView(bool leaveGarageStats) {
    upgrades.exit(count, leaveGarageStats, garageControls());
    if (leaveGarageStats) {
        tutorial.upgradeViewLeft();
    }
}

void MainMenuController::UpgradCarPrefrenceSetting() {
    upgrades.UpgradCarPrefrenceSetting();
}

void MainMenuController::showStatOffer(Stat stat, int car) {
    upgrades.showStatOffer(stat, car);
}

void MainMenuController::UpgradePanel_Text() {
    // Passes the car on show, whereas showStatOffer() takes its car from the caller.
    upgrades.UpgradePanel_Text(count);
}

}  // namespace cs
