// The garage's forward button: selecting an owned car, or the two presses that buy a locked one.
#include "engine/OptionalRefs.h"
#include "garage/CarRoster.h"
#include "menus/MainMenuController.h"
#include "menus/MenuCommon.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"

namespace cs {

namespace {

constexpr float kFirstCarLoadingDelay = 3.0f;
constexpr char kNextScene[] = "ModeSelection";

}  // namespace

void MainMenuController::BuyVehical() {
    ProgressStore store(engine());
    if (count == 0) {
        tutorial.firstCarChosen();
        Garage(store).choose(0);
        setActive(loading, true);
        Invoke("SceneDelay", kFirstCarLoadingDelay, [this] { SceneDelay(); });
    } else if (carOwned(store, count)) {
        Garage(store).choose(count);
        engine().scenes().LoadScene(kNextScene);
    } else if (purchase.offer(count, perCar(price, count))) {
        setActive(_lock, false);
        showWidget(priceText, false);
        setActive(priceLabel, false);
        setForwardFace(nextSprite);
    }
    // A confirmation lets one purchase attempt through, whatever it came to.
    purchase.isbool = false;
}

void MainMenuController::SceneDelay() {
    engine().scenes().LoadScene(kNextScene);
}

void MainMenuController::UnlockYes() {
    btnClickSound();
    purchase.isbool = true;
    BuyVehical();
    totals.showGarageCoins();
    purchase.closeConfirmation();
    if (carOwned(ProgressStore(engine()), count)) {
        setForwardFace(nextSprite);
        setActive(upgradeBtn, true);
    }
}

void MainMenuController::UnlockNo() {
    purchase.UnlockNo(settings.click());
}

void MainMenuController::LockOk() {
    purchase.LockOk(settings.click());
}

}  // namespace cs
