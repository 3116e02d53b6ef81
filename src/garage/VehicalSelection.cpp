/*
 * Lets the player browse cars by arrow and choose or buy the one at `count`. right and left move
 * count, then showPrice and showCar redraw from it, so count has to change first. BuyVehical
 * chooses an owned car and loads the next scene; for a locked one it opens the refusal or the
 * confirmation panel. UnlockYes sets isbool and calls BuyVehical again, and that second pass makes
 * the purchase. Ownership, choice and coins are kept in the ProgressStore.
 */
#include "garage/VehicalSelection.h"
#include "model/Garage.h"
#include "model/Settings.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "garage/CarRoster.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"

namespace cs {

namespace {

// Build positions the older screen leaves by.
constexpr int kSelectScene = 2;
constexpr int kBackScene = 0;

void showText(const Ref<Text>& text, bool shown) {
    if (text) {
        text->gameObject().SetActive(shown);
    }
}

}  // namespace

void VehicalSelection::Start() {
    engine().time().setTimeScale(1);
    preferenceSet();
    showCar();
    setActive(leftArrow, false);
    ProgressStore store(engine());
    auto* music = gameObject().GetComponent<AudioSource>();
    if (music != nullptr && Settings(store).musicOn()) {
        music->Play();
    }
}

void VehicalSelection::preferenceSet() {
    ProgressStore store(engine());
    // With no choice saved yet, car 0 becomes the choice; an existing choice is kept.
    if (!Garage(store).hasChoice()) {
        Garage(store).choose(0);
    }
    setText(totalCoins, std::to_string(Wallet(store).coins()));
    Garage(store).openOwnershipFlags(kCarCount - 1);
}

void VehicalSelection::btnClickSound() {
    if (Settings(engine()).soundRounded() != 1 || !SoundPlay) {
        return;
    }
    if (auto* source = SoundPlay->GetComponent<AudioSource>()) {
        source->mute = false;
        source->Play();
    }
}

// A missing label gives no price, and BuyVehical then opens no panel.
std::optional<int> VehicalSelection::priceOf(int car) const {
    const Ref<Text> label = perCar(price, car);
    return label ? parsePrice(label->text) : std::nullopt;
}

// An owned car hides its price and the tag; a locked one shows the price, the tag as it was.
void VehicalSelection::showPrice(bool locked) {
    setActive(_lock, locked);
    const Ref<Text> label = perCar(price, count);
    setText(priceText, label ? label->text : "");
    showText(priceText, locked);
    if (!locked) {
        setActive(priceLabel, false);
    }
}

// Only the car on show and its panel are visible.
void VehicalSelection::showCar() {
    for (const auto* list : {&vehicalList, &properties}) {
        for (const Ref<GameObject>& entry : *list) {
            setActive(entry, false);
        }
    }
    setActive(perCar(vehicalList, count), true);
    setActive(perCar(properties, count), true);
}

void VehicalSelection::right() {
    btnClickSound();
    if (count + 1 >= kCarCount) {
        return;
    }
    ++count;
    setActive(leftArrow, true);
    showPrice(!carOwned(ProgressStore(engine()), count));
    // True at the last car, kCarCount - 1, where the step just made leaves nothing further right.
    if (count > kCarCount - 2) {
        setActive(rightArow, false);
    }
    showCar();
}

void VehicalSelection::left() {
    btnClickSound();
    setActive(rightArow, true);
    if (count <= 0) {
        return;
    }
    --count;
    showPrice(!carOwned(ProgressStore(engine()), count));
    if (count == 0) {
        setActive(leftArrow, false);
    }
    showCar();
}

void VehicalSelection::BuyVehical() {
    ProgressStore store(engine());
    if (carOwned(store, count)) {
        Garage(store).choose(count);
        engine().scenes().LoadScene(kSelectScene);
    } else if (const std::optional<int> cost = priceOf(count)) {
        earn = Wallet(store).coins();
        // Coins equal to the price are enough: 3000 against 3000 opens UnlockPanel, 2999 opens
        // lockPanel.
        setActive(earn < *cost ? lockPanel : UnlockPanel, true);
        if (earn >= *cost && isbool) {
            buy(*cost);
        }
    }
    // A confirmation lets one purchase attempt through, whatever it came to.
    isbool = false;
}

void VehicalSelection::buy(int cost) {
    ProgressStore store(engine());
    const ProgressStore::Batch purchase(store);
    Garage(store).setOwned(count);
    // Uses the balance BuyVehical has just read into earn: 5000 coins and a cost of 3000 write
    // 2000. Widening before the negation keeps the negation from overflowing.
    earn = addCapped(earn, -std::int64_t{cost});
    Wallet(store).write(Wallet::Total::Coins, earn);
    setActive(_lock, false);
    showText(priceText, false);
    setActive(priceLabel, false);
}

void VehicalSelection::UnlockYes() {
    btnClickSound();
    isbool = true;
    BuyVehical();
    // Reads the wallet again because the purchase may have changed the total.
    setText(totalCoins, std::to_string(Wallet(engine()).coins()));
    // BuyVehical switches this panel on again on its way to the purchase, so it is closed last.
    setActive(UnlockPanel, false);
}

// isbool needs no reset here, as BuyVehical has already cleared it.
void VehicalSelection::UnlockNo() {
    btnClickSound();
    setActive(UnlockPanel, false);
}

void VehicalSelection::LockOk() {
    btnClickSound();
    setActive(lockPanel, false);
}

void VehicalSelection::Next() {
    btnClickSound();
    engine().scenes().LoadScene(kSelectScene);
}

void VehicalSelection::Back() {
    btnClickSound();
    engine().scenes().LoadScene(kBackScene);
}

}  // namespace cs
