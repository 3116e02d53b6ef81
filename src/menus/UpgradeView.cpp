/*
 * Switches the garage screen to its upgrade view and back by toggling widgets, and fills upgrade
 * texts, prices and bars from the stored upgrades. The widgets of each stat sit in separate
 * per-car arrays; small lookups pick the array for a stat, so one loop can serve all of them. The
 * car passed to exit must be the one passed to open, or the opened car's panel and picker stay on.
 */
#include "menus/UpgradeView.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "garage/CarRoster.h"
#include "garage/Upgrader.h"
#include "model/CarUpgrades.h"
#include "model/Garage.h"

namespace cs {

namespace {

// Accepts null so that a missing upgrader and a car without a bar are skipped alike.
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

void UpgradeView::open(int car, const GarageControls& garage) {
    setActive(upgradeParent, true);
    setActive(upgradeParentPanel, true);
    setActive(perCar(upgradePanel, car), true);
    setActive(garage.disableonUpgrade, false);
    setActive(simpleExit, false);
    setActive(ExitUpgradePanel, true);
    setActive(ExitUpgradeMain, true);
    showPicker(colorPickerList, car, true);
    UpgradePanel_Text(car);
    setActive(garage.upgradeBtn, false);
    setActive(upgradeHide, false);
    // Turned on whether or not it was showing before; only an exit with leaveGarageStats turns it
    // off again.
    setActive(garage.property, true);
}

// Undoes open except for the car strip and the car-stat display, which are left to exit.
void UpgradeView::close(int car, const GarageControls& garage) {
    setActive(simpleExit, true);
    setActive(ExitUpgradePanel, false);
    setActive(ExitUpgradeMain, false);
    setActive(perCar(upgradePanel, car), false);
    setActive(upgradeParentPanel, false);
    setActive(upgradeParent, false);
    setActive(garage.disableonUpgrade, true);
    showPicker(colorPickerList, car, false);
    setActive(garage.upgradeBtn, true);
}

void UpgradeView::exit(int car, bool leaveGarageStats, const GarageControls& garage) {
    close(car, garage);
    setActive(upgradeHide, true);
    if (leaveGarageStats) {
        setActive(garage.property, false);
    }
}

// The array is indexed by the numeric value of Stat, so its order must match the enum's; a
// mismatch would put one stat's values in another's widgets without any error.
const std::vector<Ref<Text>>& UpgradeView::rangeTexts(Stat stat) const {
    const std::array<const std::vector<Ref<Text>>*, 4> texts{&speedText, &nitroText, &accelText,
                                                             &steeringText};
    return *texts[static_cast<std::size_t>(stat)];
}

// Follows the same index order as rangeTexts, as does propertyBars; a change to Stat has to reach
// all three.
const std::vector<Ref<Text>>& UpgradeView::priceTexts(Stat stat) const {
    const std::array<const std::vector<Ref<Text>>*, 4> texts{&speedCoinsText, &nitroCoinsText,
                                                             &accelCoinsText, &steeringCoinsText};
    return *texts[static_cast<std::size_t>(stat)];
}

const std::vector<Ref<Image>>& UpgradeView::propertyBars(Stat stat) const {
    const std::array<const std::vector<Ref<Image>>*, 4> bars{&speedProperty, &nitroProperty,
                                                             &accelProperty, &strProperty};
    return *bars[static_cast<std::size_t>(stat)];
}

// The cars every stat widget array has an entry for.
int UpgradeView::refreshedCars() const {
    // Starts from one array and shrinks to the shortest: if one stat has bars for 4 cars and
    // everything else has 5 entries, the result is 4 and the refresh stops after car 3.
    std::size_t cars = speedText.size();
    for (Stat stat : kStats) {
        cars = std::min(
            {cars, rangeTexts(stat).size(), priceTexts(stat).size(), propertyBars(stat).size()});
    }
    return static_cast<int>(cars);
}

void UpgradeView::UpgradCarPrefrenceSetting() {
    const CarUpgrades upgrades(engine_);
    Upgrader* upgrader = Upgrader::instance(engine_);
    for (int car = 0; car < refreshedCars(); ++car) {
        for (Stat stat : kStats) {
            showStatOffer(stat, car);
            const float fill = upgrades.bar(stat, car);
            // The same stored fill goes to the purchase's bar and the car-stat display, so the two
            // agree; with no upgrader only the display is filled.
            setFill(upgrader != nullptr ? upgrader->fillBar(stat, car) : nullptr, fill);
            setFill(perCar(propertyBars(stat), car).get(), fill);
        }
    }
}

// Touches only the two texts of one stat, so a caller that also needs the bars must fill them
// itself.
void UpgradeView::showStatOffer(Stat stat, int car) {
    const CarUpgrades upgrades(engine_);
    setText(perCar(rangeTexts(stat), car), upgrades.rangeText(stat, car));
    setText(perCar(priceTexts(stat), car), std::to_string(upgrades.price(stat, car)));
}

// Rewrites the speed text alone; the other stats keep the texts they last had.
void UpgradeView::UpgradePanel_Text(int car) {
    const std::string stored = CarUpgrades(engine_).rangeText(Stat::Speed, car);
    engine_.log("Speed Text= " + stored);
    setText(perCar(speedText, car), stored);
}

void UpgradeView::showBars(int car) {
    // Checked up front because the stored fill is looked up for each stat even when the car has no
    // bar to show it on.
    if (car < 0 || car >= kCarCount) {
        return;
    }
    const CarUpgrades upgrades(engine_);
    for (Stat stat : kStats) {
        setFill(perCar(propertyBars(stat), car).get(), upgrades.bar(stat, car));
    }
}

}  // namespace cs
