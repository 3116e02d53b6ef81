#include "garage/UpgradeLevelInc.h"

#include "engine/Engine.h"
#include "model/ProgressStore.h"
#include "race/RaceRules.h"
#include "race/RaceServices.h"

namespace cs {

namespace {

constexpr int kTopLevel = 4;

void showPip(const std::vector<Ref<GameObject>>& row, int level) {
    if (level >= 0 && level < static_cast<int>(row.size())) {
        setActive(row[static_cast<std::size_t>(level)], true);
    }
}

}  // namespace

std::vector<Ref<GameObject>>* UpgradeLevelInc::pips(Stat stat, int car) {
    if (car < 0 || car >= keys::kCarCount) {
        return nullptr;
    }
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
    ProgressStore store(engine());
    if (store.Contains(keys::indexed(keys::SpeedLevel, 0))) {
        return;
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        for (Stat stat : kStats) {
            store.WriteInt(keys::indexed(statKeys(stat).level, car), 0);
        }
    }
}

void UpgradeLevelInc::showStored(Stat stat) {
    ProgressStore store(engine());
    for (int car = 0; car < keys::kCarCount; ++car) {
        showPip(*pips(stat, car), store.ReadInt(keys::indexed(statKeys(stat).level, car)));
    }
}

// Counts the same affordable presses as the purchase, so it has to see the price before the
// purchase raises it: its handler runs first on the stat buttons.
void UpgradeLevelInc::levelUp(Stat stat, int car) {
    std::vector<Ref<GameObject>>* row = pips(stat, car);
    if (row == nullptr) {
        return;
    }
    const StatKeys& k = statKeys(stat);
    ProgressStore store(engine());
    if (store.ReadInt(keys::earn) < store.ReadInt(keys::indexed(k.price, car))) {
        return;
    }
    const std::string levelKey = keys::indexed(k.level, car);
    store.WriteInt(levelKey, addCapped(store.ReadInt(levelKey), 1));
    const int level = store.ReadInt(levelKey);
    if (level >= 1 && level <= kTopLevel) {
        for (const Ref<GameObject>& pip : *row) {
            setActive(pip, false);
        }
        showPip(*row, level);
    }
    if (level > kTopLevel) {
        store.WriteInt(levelKey, kTopLevel);
    }
}

}  // namespace cs
