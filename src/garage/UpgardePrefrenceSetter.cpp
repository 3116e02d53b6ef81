#include "garage/UpgardePrefrenceSetter.h"
#include "model/Garage.h"

#include "engine/Engine.h"
#include "garage/UpgradeTables.h"
#include "model/CarUpgrades.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"

namespace cs {

namespace {

using Field = CarUpgrades::Field;

// Writes the field of every car with `write`, from the stat's stock row.
template <typename Write>
void writeStock(Stat stat, Write write) {
    for (int car = 0; car < kCarCount; ++car) {
        write(car, statRow(stat, car).firstRun);
    }
}

// One stat's family for every car: tuning values, range texts, counts, then prices.
void writeStat(CarUpgrades& upgrades, Stat stat) {
    writeStock(
        stat, [&](int car, const StatStart& start) { upgrades.setTuning(stat, car, start.value); });
    writeStock(stat, [&](int car, const StatStart& start) {
        upgrades.setRangeText(stat, car, std::string(start.text));
    });
    writeStock(stat, [&](int car, const StatStart&) { upgrades.setStepsBought(stat, car, 0); });
    writeStock(stat,
               [&](int car, const StatStart& start) { upgrades.setPrice(stat, car, start.price); });
}

}  // namespace

void UpgardePrefrenceSetter::Start() {
    engine().log(" String  " + CarUpgrades(engine()).rangeText(Stat::Speed, 0));
    UpgradCarPrefrenceSetting();
}

// The stock values are one group under car 0's top speed: written whole, in one commit, while
// that key is absent, so a game killed on its first start finds either all of them or none.
// Once the key is there a missing member stays missing.
void UpgardePrefrenceSetter::UpgradCarPrefrenceSetting() {
    CarUpgrades upgrades(engine());
    if (upgrades.has(Field::Tuning, Stat::Speed, 0)) {
        return;
    }
    const ProgressStore store(engine());
    const ProgressStore::Batch firstRun(store);
    for (Stat stat : kStats) {
        writeStat(upgrades, stat);
    }
    for (Stat stat : kStats) {
        writeStock(
            stat, [&](int car, const StatStart& start) { upgrades.setBar(stat, car, start.fill); });
    }
}

}  // namespace cs
