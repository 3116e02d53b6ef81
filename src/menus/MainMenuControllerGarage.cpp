// The garage's buttons, passed on to the garage view, the purchase, the upgrade view and the
// tutorial steps they take.
#include "engine/Audio.h"
#include "menus/MainMenuController.h"

namespace cs {

namespace {

constexpr float kFirstCarLoadingDelay = 3.0f;
constexpr float kUpgradeHintDelay = 0.5f;

}  // namespace

// "Play".
void MainMenuController::play() {
    tutorial.garageEntered();
    garage.enter(settings.click());
}

void MainMenuController::right(int Counter) {
    garage.pick(Counter, settings.click(), gameObject().GetComponent<AudioSource>());
}

void MainMenuController::Back() {
    garage.leave(settings.click());
}

// The forward button: select an owned car, or try to buy a locked one.
void MainMenuController::BuyVehical() {
    if (garage.count == 0) {
        tutorial.firstCarChosen();
        garage.chooseFirstCar();
        Invoke("SceneDelay", kFirstCarLoadingDelay, [this] { SceneDelay(); });
    } else if (garage.ownsCarOnShow()) {
        garage.chooseCarOnShow();
    } else if (purchase.offer(garage.count, garage.priceOnShow())) {
        garage.showBought();
    }
    // A confirmation lets one purchase attempt through, whatever it came to.
    purchase.isbool = false;
}

void MainMenuController::SceneDelay() {
    garage.loadNextScene();
}

// Buying takes the forward button's logic once more, now confirmed.
void MainMenuController::UnlockYes() {
    btnClickSound();
    purchase.isbool = true;
    BuyVehical();
    totals.showGarageCoins();
    purchase.closeConfirmation();
    if (garage.ownsCarOnShow()) {
        garage.showOwnedButtons();
    }
}

void MainMenuController::UnlockNo() {
    purchase.UnlockNo(settings.click());
}

void MainMenuController::LockOk() {
    purchase.LockOk(settings.click());
}

void MainMenuController::openUpgradeView() {
    upgrades.open(garage.count, garage.controls());
    tutorial.upgradeViewOpened();
    Invoke("upgradeTutorial", kUpgradeHintDelay, [this] { tutorial.upgradeTutorial(); });
}

void MainMenuController::exitUpgradeView(bool leaveGarageStats) {
    upgrades.exit(garage.count, leaveGarageStats, garage.controls());
    if (leaveGarageStats) {
        tutorial.upgradeViewLeft();
    }
}

}  // namespace cs
