// The garage's forward button: selecting an owned car, or the two presses that buy a locked one.
#include "garage/CarRoster.h"
#include "menus/MainMenuController.h"
#include "menus/MenuCommon.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/RaceRules.h"
#include "race/RaceServices.h"

namespace cs {

namespace {

constexpr float kFirstCarLoadingDelay = 3.0f;
constexpr char kNextScene[] = "ModeSelection";

}  // namespace

void MainMenuController::BuyVehical() {
    ProgressStore store(engine());
    if (count == 0) {
        if (store.ReadInt(keys::TutStates) == 4) {
            setTutorialHint(3, false);
        }
        store.WriteInt(keys::vehical, 0);
        setActive(loading, true);
        Invoke("SceneDelay", kFirstCarLoadingDelay, [this] { SceneDelay(); });
    } else if (carOwned(store, count)) {
        store.WriteInt(keys::vehical, count);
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
    earn = store.ReadInt(keys::earn);
    const PurchaseVerdict verdict =
        judgePurchase(count, earn, *cost, store.ReadInt(keys::TotalStars));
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
    store.WriteInt(keys::indexed(keys::UnlockVehical, count), 1);
    if (count == 1) {
        store.WriteInt(keys::CivicUnlock, 1);
    }
    earn = addCapped(earn, -std::int64_t{cost});
    store.WriteInt(keys::earn, earn);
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
    setText(totalCoins, std::to_string(ProgressStore(engine()).ReadInt(keys::earn)));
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
