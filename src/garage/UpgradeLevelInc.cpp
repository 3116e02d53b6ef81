/*
 * Shows each car's upgrade level in a stat by the pip switched on in that stat's row, with the
 * counts held in the save. Start fills in zero counts if needed, then shows the stored levels;
 * levelUp raises a count and moves the pip.
 */
#include "garage/UpgradeLevelInc.h"
#include "model/CarUpgrades.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/Wallet.h"

namespace cs {

namespace {

constexpr int kTopLevel = 4;

void showPip(const std::vector<Ref<GameObject>>& row, int level) {
    if (level >= 0 && level < static_cast<int>(row.size())) {
        setActive(row[static_cast<std::size_t>(level)], true);
    }
}

}  // namespace

// Null comes back just for a car outside the roster, so showStored, whose loop stays inside it,
// needs no test.
std::vector<Ref<GameObject>>* UpgradeLevelInc::pips(Stat stat, int car) {
    if (car < 0 || car >= kCarCount) {
        return nullptr;
    }
    // The stat's number picks the array, so this order has to match the values of Stat.
    const std::array<PipArrays*, 4> arrays{&speedLevel, &nitroLevel, &accelLevel, &strLevel};
    return &(*arrays[static_cast<std::size_t>(stat)])[static_cast<std::size_t>(car)];
}

void UpgradeLevelInc::Start() {
    seedLevels();
    for (Stat stat : kStats) {
        showStored(stat);
    }
}

void UpgradeLevelInc::seedLevels() {
    CarUpgrades upgrades(engine());
    // Car 0's speed count stands for the whole set, which is why the batch below writes all the
    // counts in one commit.
    if (upgrades.has(CarUpgrades::Field::Pips, Stat::Speed, 0)) {
        return;
    }
    const ProgressStore::Batch firstRun{ProgressStore(engine())};
    for (int car = 0; car < kCarCount; ++car) {
        for (Stat stat : kStats) {
            upgrades.setPips(stat, car, 0);
        }
    }
}

void UpgradeLevelInc::showStored(Stat stat) {
    const CarUpgrades upgrades(engine());
    for (int car = 0; car < kCarCount; ++car) {
        showPip(*pips(stat, car), upgrades.pips(stat, car));
    }
}

// Counts the same affordable presses as the purchase, so it has to see the price before the
// purchase raises it: its handler runs first on the stat buttons.
void UpgradeLevelInc::levelUp(Stat stat, int car) {
    std::vector<Ref<GameObject>>* row = pips(stat, car);
    if (row == nullptr) {
        return;
    }
    CarUpgrades upgrades(engine());
    if (!Wallet(engine()).canAfford(upgrades.price(stat, car))) {
        return;
    }
    upgrades.setPips(stat, car, addCapped(upgrades.pips(stat, car), 1));
    const int level = upgrades.pips(stat, car);
    // The level is the pip's index in the row. Past the top level the row stays as it is and the
    // count returns to 4.
    if (level >= 1 && level <= kTopLevel) {
        for (const Ref<GameObject>& pip : *row) {
            setActive(pip, false);
        }
        showPip(*row, level);
    }
    if (level > kTopLevel) {
        upgrades.setPips(stat, car, kTopLevel);
    }
}

}  // namespace cs
