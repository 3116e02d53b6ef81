// The garage's forward button: selecting an owned car, or the two presses that buy a locked one.
#include "engine/OptionalRefs.h"
#include "garage/CarRoster.h"
#include "menus/MainMenuController.h"
#include "menus/MenuCommon.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"
#include "race/RaceRules.h"
#include "services/GameServiceCalls.h"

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
    } else {
        offerPurchase();
    }
    // A confirmation lets one purchase attempt through, whatever it came to.
    isbool = false;
}

// A locked car: the refusal dialog, or the confirmation dialog; confirmed, the purchase.
void MainMenuController::offerPurchase() {
    const Ref<Text> label = perCar(price, count);
    const std::optional<int> cost = label ? parsePrice(label->text) : std::nullopt;
    if (!cost) {
        engine().log("garage: car " + std::to_string(count) + " has no price; not for sale");
        return;
    }
    ProgressStore store(engine());
    earn = Wallet(store).coins();
    const PurchaseVerdict verdict = judgePurchase(count, earn, *cost, Wallet(store).stars());
    if (verdict != PurchaseVerdict::Confirm) {
        showRefusal(verdict);
        return;
    }
    setActive(UnlockPanel, true);
    if (isbool) {
        completePurchase(*cost);
    }
}

void MainMenuController::showRefusal(PurchaseVerdict verdict) {
    setActive(lockPanel, true);
    GameObject* text = lockPanel ? lockPanel->findChild("Insufficient") : nullptr;
    if (auto* label = text != nullptr ? text->GetComponent<Text>() : nullptr) {
        label->text = std::string(refusalText(verdict));
    }
}

void MainMenuController::completePurchase(int cost) {
    if (const std::optional<int> slot = purchaseAchievement(count)) {
        withGames(engine(), [slot](GPGManager& games) { games.unlockAchievement(*slot); });
    }
    ProgressStore store(engine());
    const ProgressStore::Batch purchase(store);
    Garage(store).setOwned(count);
    if (count == 1) {
        Garage(store).setCivicOffer(1);
    }
    earn = addCapped(earn, -std::int64_t{cost});
    Wallet(store).write(Wallet::Total::Coins, earn);
    setActive(_lock, false);
    showWidget(priceText, false);
    setActive(priceLabel, false);
    setForwardFace(nextSprite);
}

void MainMenuController::SceneDelay() {
    engine().scenes().LoadScene(kNextScene);
}

void MainMenuController::UnlockYes() {
    btnClickSound();
    isbool = true;
    BuyVehical();
    totals.showGarageCoins();
    setActive(UnlockPanel, false);
    if (carOwned(ProgressStore(engine()), count)) {
        setForwardFace(nextSprite);
        setActive(upgradeBtn, true);
    }
}

void MainMenuController::UnlockNo() {
    btnClickSound();
    setActive(UnlockPanel, false);
}

void MainMenuController::LockOk() {
    btnClickSound();
    setActive(lockPanel, false);
}

}  // namespace cs
