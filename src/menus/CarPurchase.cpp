/*
 * Judges and carries out the purchase of a locked car. offer reads the price from the label and
 * the balance from the wallet, then shows the refusal, asks for confirmation or, with isbool set,
 * hands over to complete, which writes the ownership and the reduced balance.
 */
#include "menus/CarPurchase.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"
#include "services/GameServiceCalls.h"

namespace cs {

bool CarPurchase::offer(int car, const Ref<Text>& priceLabel) {
    const std::optional<int> cost = priceLabel ? parsePrice(priceLabel->text) : std::nullopt;
    if (!cost) {
        engine_.log("garage: car " + std::to_string(car) + " has no price; not for sale");
        return false;
    }
    ProgressStore store(engine_);
    earn = Wallet(store).coins();
    const PurchaseVerdict verdict = judgePurchase(car, earn, *cost, Wallet(store).stars());
    if (verdict != PurchaseVerdict::Confirm) {
        showRefusal(verdict);
        return false;
    }
    setActive(UnlockPanel, true);
    // offer never resets isbool, so while it stays set, an attempt judged Confirm buys at once;
    // closing the panel is left to closeConfirmation.
    if (!isbool) {
        return false;
    }
    complete(car, *cost);
    return true;
}

void CarPurchase::showRefusal(PurchaseVerdict verdict) {
    setActive(lockPanel, true);
    // The panel still opens when it has no such text; just the reason is then missing.
    GameObject* text = lockPanel ? lockPanel->findChild("Insufficient") : nullptr;
    if (auto* label = text != nullptr ? text->GetComponent<Text>() : nullptr) {
        label->text = std::string(refusalText(verdict));
    }
}

void CarPurchase::complete(int car, int cost) {
    if (const std::optional<int> slot = purchaseAchievement(car)) {
        withGames(engine_, [slot](GPGManager& games) { games.unlockAchievement(*slot); });
    }
    ProgressStore store(engine_);
    const ProgressStore::Batch purchase(store);
    Garage(store).setOwned(car);
    if (car == 1) {
        Garage(store).setCivicOffer(1);
    }
    // offer read earn in this same attempt: 5000 with a cost of 3000 leaves 2000.
    earn = addCapped(earn, -std::int64_t{cost});
    Wallet(store).write(Wallet::Total::Coins, earn);
}

void CarPurchase::closeConfirmation() {
    setActive(UnlockPanel, false);
}

void CarPurchase::UnlockNo(const ClickSound& click) {
    click.play();
    closeConfirmation();
}

void CarPurchase::LockOk(const ClickSound& click) {
    click.play();
    setActive(lockPanel, false);
}

}  // namespace cs
