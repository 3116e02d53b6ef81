#include "garage/UpgardePrefrenceSetter.h"
#include "model/Garage.h"

#include "engine/Engine.h"
#include "garage/UpgradeTables.h"
#include "model/CarUpgrades.h"
#include "model/Garage.h"

namespace cs {

namespace {

using Field = CarUpgrades::Field;

// Writes the field with `write` only when the save does not hold it yet.
template <typename Write>
void seed(const CarUpgrades& upgrades, Field field, Stat stat, Write write) {
    for (int car = 0; car < kCarCount; ++car) {
        if (!upgrades.has(field, stat, car)) {
            write(car, statRow(stat, car).firstRun);
        }
    }
}

// One stat's family for every car: tuning values, range texts, counts, then prices.
void seedStat(CarUpgrades& upgrades, Stat stat) {
    seed(upgrades, Field::Tuning, stat,
         [&](int car, const StatStart& start) { upgrades.setTuning(stat, car, start.value); });
    seed(upgrades, Field::RangeText, stat, [&](int car, const StatStart& start) {
        upgrades.setRangeText(stat, car, std::string(start.text));
    });
    seed(upgrades, Field::StepsBought, stat,
         [&](int car, const StatStart&) { upgrades.setStepsBought(stat, car, 0); });
    seed(upgrades, Field::Price, stat,
         [&](int car, const StatStart& start) { upgrades.setPrice(stat, car, start.price); });
}

}  // namespace

void UpgardePrefrenceSetter::Start() {
    engine().log(" String  " + CarUpgrades(engine()).rangeText(Stat::Speed, 0));
    UpgradCarPrefrenceSetting();
}

// Key by key, so that a first run cut short (the game killed between two of these writes) is
// completed on the next start and never leaves a car without its tuning or its prices.
void UpgardePrefrenceSetter::UpgradCarPrefrenceSetting() {
    CarUpgrades upgrades(engine());
    for (Stat stat : kStats) {
        seedStat(upgrades, stat);
    }
    for (Stat stat : kStats) {
        seed(upgrades, Field::Bar, stat,
             [&](int car, const StatStart& start) { upgrades.setBar(stat, car, start.fill); });
    }
}

}  // namespace cs
