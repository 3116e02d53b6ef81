#include "garage/UpgardePrefrenceSetter.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"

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

// Only the keys the save lacks, so that a first run cut short is completed on the next start and
// never leaves a car without its tuning or its prices. The two hundred first-run values land in
// one commit: one each made the main menu's first start wait on the disk for a tenth of a second.
void UpgardePrefrenceSetter::UpgradCarPrefrenceSetting() {
    const ProgressStore::Batch firstRun{ProgressStore(engine())};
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
