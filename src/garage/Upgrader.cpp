#include "garage/Upgrader.h"

#include "garage/CarRoster.h"
#include "garage/UpgradeTables.h"
#include "menus/MainMenuController.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/RaceRules.h"
#include "race/RaceServices.h"

namespace cs {

namespace {

constexpr float kTutorialFollowUpDelay = 0.2f;
constexpr char kCompleted[] = "UPGRADED";

bool tutorialPurchase(Stat stat, int car, int purchase) {
    return car == 0 && purchase == 1 && (stat == Stat::Speed || stat == Stat::Steering);
}

}  // namespace

void Upgrader::Start() {
    engine().global<UpgraderStatics>().instance = this;
}

Image* Upgrader::fillBar(Stat stat, int car) const {
    const std::array<const std::vector<Ref<Image>>*, 4> bars{&speedFillBar, &nitroFillBar,
                                                             &accelFillBar, &strFillBar};
    return perCar(*bars[static_cast<std::size_t>(stat)], car).get();
}

void Upgrader::ButtonClick(const GameObject& btn) {
    const std::optional<Stat> stat = statForButton(btn.name());
    MainMenuController* menu = MainMenuController::instance(engine());
    if (!stat || menu == nullptr) {
        return;
    }
    const int car = menu->count;
    if (car < 0 || car >= keys::kCarCount) {
        return;
    }
    const StatKeys& k = statKeys(*stat);
    ProgressStore store(engine());
    const ProgressStore::Batch purchase(store);
    if (store.ReadInt(keys::earn) < store.ReadInt(keys::indexed(k.price, car))) {
        setActive(menu->lowBalancePanel, true);
        return;
    }
    const int bought = store.ReadInt(keys::twiceIndexed(k.count, car));
    if (bought == kPurchaseCount) {
        completeStat(*stat, car);
    } else if (bought >= 0 && bought < kPurchaseCount) {
        buyStep(*stat, car, bought + 1);
    }
}

// Every purchase made: the stat shows "UPGRADED" and costs nothing from now on.
void Upgrader::completeStat(Stat stat, int car) {
    const StatKeys& k = statKeys(stat);
    ProgressStore store(engine());
    store.WriteInt(keys::indexed(k.price, car), 0);
    store.WriteString(keys::indexed(k.text, car), kCompleted);
    if (MainMenuController* menu = MainMenuController::instance(engine())) {
        setText(perCar(menu->rangeTexts(stat), car), kCompleted);
        setText(perCar(menu->priceTexts(stat), car), "0");
    }
}

void Upgrader::buyStep(Stat stat, int car, int purchase) {
    const StatPurchase& step = statRow(stat, car).purchases[static_cast<std::size_t>(purchase - 1)];
    if (tutorialPurchase(stat, car, purchase)) {
        tutorialStep(stat);
    }
    ProgressStore store(engine());
    writeStatTuning(store, stat, car, step.value);
    charge(stat, car, purchase);
    showStep(stat, car, step);
    store.WriteInt(keys::twiceIndexed(statKeys(stat).count, car), purchase);
    if (tutorialPurchase(stat, car, purchase)) {
        Invoke("StateController", kTutorialFollowUpDelay, [this] { StateController(); });
    }
}

// Takes the price, moves the bar to the purchase's fill and refreshes the menu's totals.
void Upgrader::charge(Stat stat, int car, int purchase) {
    ProgressStore store(engine());
    const int price = store.ReadInt(keys::indexed(statKeys(stat).price, car));
    store.WriteInt(keys::earn, addCapped(store.ReadInt(keys::earn), -std::int64_t{price}));
    MainMenuController* menu = MainMenuController::instance(engine());
    if (menu != nullptr) {
        setActive(menu->upGradedPanel, true);
    }
    if (store.ReadInt(keys::earn) < 1) {
        store.WriteInt(keys::earn, 0);
    }
    const std::string barKey = keys::indexed(statKeys(stat).bar, car);
    store.WriteFloat(barKey, purchaseFill(purchase));
    if (Image* bar = fillBar(stat, car)) {
        bar->setFillAmount(store.ReadFloat(barKey));
    }
    if (menu != nullptr) {
        menu->TotalCoinsTextUpdate();
    }
}

// Raises the price by the purchase's step and shows the new range text and price.
void Upgrader::showStep(Stat stat, int car, const StatPurchase& step) {
    const StatKeys& k = statKeys(stat);
    const std::string priceKey = keys::indexed(k.price, car);
    const std::string textKey = keys::indexed(k.text, car);
    ProgressStore store(engine());
    store.WriteInt(priceKey, addCapped(store.ReadInt(priceKey), step.priceStep));
    store.WriteString(textKey, std::string(step.text));
    if (MainMenuController* menu = MainMenuController::instance(engine())) {
        setText(perCar(menu->rangeTexts(stat), car), store.ReadString(textKey));
        setText(perCar(menu->priceTexts(stat), car), std::to_string(store.ReadInt(priceKey)));
    }
}

// The first speed purchase of car 0 ends tutorial step 11, the first steering purchase step 13.
void Upgrader::tutorialStep(Stat stat) {
    ProgressStore store(engine());
    MainMenuController* menu = MainMenuController::instance(engine());
    if (stat == Stat::Speed && store.ReadInt(keys::TutStates) == 11) {
        if (menu != nullptr) {
            menu->setTutorialHint(4, false);
        }
        store.WriteInt(keys::TutStates, 12);
        engine().log("Current State= " + std::to_string(store.ReadInt(keys::TutStates)));
    } else if (stat == Stat::Steering && store.ReadInt(keys::TutStates) == 13) {
        if (menu != nullptr) {
            menu->setTutorialHint(6, false);
        }
        store.WriteInt(keys::TutStates, 14);
    }
}

void Upgrader::StateController() {
    ProgressStore store(engine());
    MainMenuController* menu = MainMenuController::instance(engine());
    for (const auto& [state, hint] : {std::pair{12, 5}, std::pair{14, 7}}) {
        if (store.ReadInt(keys::TutStates) == state) {
            engine().log("Current State= " + std::to_string(state));
            if (menu != nullptr) {
                menu->setTutorialHint(hint, true);
            }
        }
    }
}

}  // namespace cs
