/*
 * Turns a press of a stat button into one purchase for the car on show in GarageView. ButtonClick
 * finds the stat by the button's name, checks the balance against the stored price and then hands
 * over to buyStep for purchases 1 to 4, or to completeStat after the fourth. Prices, step counts,
 * texts and bar fills are kept in the store behind CarUpgrades. Within buyStep the order matters:
 * charge pays the current price before showStep raises it. The menu hears of the result through
 * events.
 */
#include "garage/Upgrader.h"
#include "model/Garage.h"

#include "engine/OptionalRefs.h"
#include "garage/CarRoster.h"
#include "garage/GarageView.h"
#include "garage/UpgradeTables.h"
#include "model/CarUpgrades.h"
#include "model/ProgressStore.h"
#include "model/Tutorial.h"
#include "model/Wallet.h"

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
    // The bars are picked by the value of Stat, so their order here must follow that enum.
    const std::array<const std::vector<Ref<Image>>*, 4> bars{&speedFillBar, &nitroFillBar,
                                                             &accelFillBar, &strFillBar};
    return perCar(*bars[static_cast<std::size_t>(stat)], car).get();
}

void Upgrader::ButtonClick(const GameObject& btn) {
    const std::optional<Stat> stat = statForButton(btn.name());
    if (!stat) {
        return;
    }
    const int car = engine().global<GarageView>().carOnShow;
    if (car < 0 || car >= kCarCount) {
        return;
    }
    ProgressStore store(engine());
    // Stays alive until the function returns, so completeStat and buyStep do their writes while
    // the batch is open.
    const ProgressStore::Batch purchase(store);
    const CarUpgrades upgrades(store);
    if (!Wallet(store).canAfford(upgrades.price(*stat, car))) {
        insufficientCoins.invoke();
        return;
    }
    // With 2 steps bought the press makes purchase 3; a count outside 0 to 4 does nothing.
    const int bought = upgrades.stepsBought(*stat, car);
    if (bought == kPurchaseCount) {
        completeStat(*stat, car);
    } else if (bought >= 0 && bought < kPurchaseCount) {
        buyStep(*stat, car, bought + 1);
    }
}

// Every purchase made: the stat shows "UPGRADED" and costs nothing from now on.
void Upgrader::completeStat(Stat stat, int car) {
    CarUpgrades upgrades(engine());
    upgrades.setPrice(stat, car, 0);
    upgrades.setRangeText(stat, car, kCompleted);
    statShown.invoke(stat, car);
}

void Upgrader::buyStep(Stat stat, int car, int purchase) {
    // Purchases count from 1 and the array from 0: purchase 1 reads entry 0.
    const StatPurchase& step = statRow(stat, car).purchases[static_cast<std::size_t>(purchase - 1)];
    if (tutorialPurchase(stat, car, purchase)) {
        tutorialStep(stat);
    }
    CarUpgrades upgrades(engine());
    upgrades.setTuning(stat, car, step.value);
    // At a price of 500 and a price step of 200, this charges 500, and showStep then leaves 700 as
    // the next price.
    charge(stat, car, purchase);
    showStep(stat, car, step);
    upgrades.setStepsBought(stat, car, purchase);
    if (tutorialPurchase(stat, car, purchase)) {
        // Scheduled even if tutorialStep changed nothing; StateController checks the tutorial's
        // step again before it shows a hint.
        Invoke("StateController", kTutorialFollowUpDelay, [this] { StateController(); });
    }
}

// Takes the price, moves the bar to the purchase's fill and refreshes the menu's totals.
void Upgrader::charge(Stat stat, int car, int purchase) {
    CarUpgrades upgrades(engine());
    Wallet(engine()).pay(upgrades.price(stat, car));
    upgraded.invoke();
    // The fill is stored even when the car has no bar object to show it.
    upgrades.setBar(stat, car, purchaseFill(purchase));
    if (Image* bar = fillBar(stat, car)) {
        bar->setFillAmount(upgrades.bar(stat, car));
    }
    totalsChanged.invoke();
}

// Raises the price by the purchase's step and shows the new range text and price.
void Upgrader::showStep(Stat stat, int car, const StatPurchase& step) {
    CarUpgrades upgrades(engine());
    upgrades.setPrice(stat, car, addCapped(upgrades.price(stat, car), step.priceStep));
    upgrades.setRangeText(stat, car, std::string(step.text));
    statShown.invoke(stat, car);
}

// The first speed purchase of car 0 ends the speed step of the tutorial, the first steering
// purchase the steering step.
void Upgrader::tutorialStep(Stat stat) {
    Tutorial tutorial(engine());
    if (stat == Stat::Speed && tutorial.at(TutorialStep::UpgradeSpeed)) {
        tutorialHintShown.invoke(4, false);
        tutorial.enter(TutorialStep::SpeedUpgraded);
        engine().log("Current State= " + std::to_string(tutorial.stepNumber()));
    } else if (stat == Stat::Steering && tutorial.at(TutorialStep::UpgradeSteering)) {
        tutorialHintShown.invoke(6, false);
        tutorial.enter(TutorialStep::SteeringUpgraded);
    }
}

void Upgrader::StateController() {
    const Tutorial tutorial(engine());
    // Hint 5 goes with the speed step, 7 with the steering step.
    for (const auto& [step, hint] : {std::pair{TutorialStep::SpeedUpgraded, 5},
                                     std::pair{TutorialStep::SteeringUpgraded, 7}}) {
        if (tutorial.at(step)) {
            engine().log("Current State= " + std::to_string(static_cast<int>(step)));
            tutorialHintShown.invoke(hint, true);
        }
    }
}

}  // namespace cs
