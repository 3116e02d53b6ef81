// The upgrade view of the car on show, and the refreshes of its texts, prices and bars.
#include <algorithm>

#include "engine/OptionalRefs.h"
#include "garage/CarRoster.h"
#include "garage/Upgrader.h"
#include "menus/MainMenuController.h"
#include "model/CarUpgrades.h"

namespace cs {

namespace {

constexpr float kUpgradeHintDelay = 0.5f;

void setFill(Image* bar, float fill) {
    if (bar != nullptr) {
        bar->setFillAmount(fill);
    }
}

void showPicker(const std::vector<Ref<ColorPicker>>& pickers, int car, bool shown) {
    if (const Ref<ColorPicker> picker = perCar(pickers, car)) {
        picker->gameObject().SetActive(shown);
    }
}

}  // namespace

void MainMenuController::openUpgradeView() {
    setActive(upgradeParent, true);
    setActive(upgradeParentPanel, true);
    setActive(perCar(upgradePanel, count), true);
    setActive(disableonUpgrade, false);
    setActive(simpleExit, false);
    setActive(ExitUpgradePanel, true);
    setActive(ExitUpgradeMain, true);
    showPicker(colorPickerList, count, true);
    UpgradePanel_Text();
    setActive(upgradeBtn, false);
    setActive(upgradeHide, false);
    setActive(property, true);
    tutorial.upgradeViewOpened();
    Invoke("upgradeTutorial", kUpgradeHintDelay, [this] { tutorial.upgradeTutorial(); });
}

void MainMenuController::closeUpgradeView() {
    setActive(simpleExit, true);
    setActive(ExitUpgradePanel, false);
    setActive(ExitUpgradeMain, false);
    setActive(perCar(upgradePanel, count), false);
    setActive(upgradeParentPanel, false);
    setActive(upgradeParent, false);
    setActive(disableonUpgrade, true);
    showPicker(colorPickerList, count, false);
    setActive(upgradeBtn, true);
}

// "ExitUpgradePanel" back to the garage; "UpgradeExit" also puts the car's stats away and ends
// the tutorial's last step.
void MainMenuController::exitUpgradeView(bool leaveGarageStats) {
    closeUpgradeView();
    setActive(upgradeHide, true);
    if (!leaveGarageStats) {
        return;
    }
    setActive(property, false);
    tutorial.upgradeViewLeft();
}

// The cars every stat widget array of the upgrade view has an entry for.
int MainMenuController::refreshedCars() const {
    std::size_t cars = speedText.size();
    for (Stat stat : kStats) {
        cars = std::min(
            {cars, rangeTexts(stat).size(), priceTexts(stat).size(), propertyBars(stat).size()});
    }
    return static_cast<int>(cars);
}

void MainMenuController::UpgradCarPrefrenceSetting() {
    const CarUpgrades upgrades(engine());
    Upgrader* upgrader = Upgrader::instance(engine());
    for (int car = 0; car < refreshedCars(); ++car) {
        for (Stat stat : kStats) {
            showStatOffer(stat, car);
            const float fill = upgrades.bar(stat, car);
            setFill(upgrader != nullptr ? upgrader->fillBar(stat, car) : nullptr, fill);
            setFill(perCar(propertyBars(stat), car).get(), fill);
        }
    }
}

void MainMenuController::showStatOffer(Stat stat, int car) {
    const CarUpgrades upgrades(engine());
    setText(perCar(rangeTexts(stat), car), upgrades.rangeText(stat, car));
    setText(perCar(priceTexts(stat), car), std::to_string(upgrades.price(stat, car)));
}

void MainMenuController::UpgradePanel_Text() {
    const std::string stored = CarUpgrades(engine()).rangeText(Stat::Speed, count);
    engine().log("Speed Text= " + stored);
    setText(perCar(speedText, count), stored);
}

}  // namespace cs
