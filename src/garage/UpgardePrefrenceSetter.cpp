#include "garage/UpgardePrefrenceSetter.h"

#include "engine/Engine.h"
#include "garage/UpgradeTables.h"
#include "progress/Keys.h"
#include "progress/ProgressStore.h"

namespace cs {

namespace {

void writeTuning(ProgressStore& store, Stat stat, int car, int value) {
    const std::string key = keys::indexed(statKeys(stat).tuning, car);
    if (store.Contains(key)) {
        return;
    }
    stat == Stat::Steering ? store.WriteFloat(key, static_cast<float>(value))
                           : store.WriteInt(key, value);
}

void seedInt(ProgressStore& store, const std::string& key, int value) {
    if (!store.Contains(key)) {
        store.WriteInt(key, value);
    }
}

void seedString(ProgressStore& store, const std::string& key, const std::string& value) {
    if (!store.Contains(key)) {
        store.WriteString(key, value);
    }
}

// One stat's family for every car: tuning values, range texts, counts, then prices.
void seedStat(ProgressStore& store, Stat stat) {
    const StatKeys& k = statKeys(stat);
    for (int car = 0; car < keys::kCarCount; ++car) {
        writeTuning(store, stat, car, statRow(stat, car).firstRun.value);
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        seedString(store, keys::indexed(k.text, car),
                   std::string(statRow(stat, car).firstRun.text));
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        seedInt(store, keys::twiceIndexed(k.count, car), 0);
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        seedInt(store, keys::indexed(k.price, car), statRow(stat, car).firstRun.price);
    }
}

}  // namespace

void UpgardePrefrenceSetter::Start() {
    engine().log(" String  " +
                 ProgressStore(engine()).ReadString(keys::indexed(keys::speedText, 0)));
    UpgradCarPrefrenceSetting();
}

// Key by key, so that a first run cut short (the game killed between two of these writes) is
// completed on the next start and never leaves a car without its tuning or its prices.
void UpgardePrefrenceSetter::UpgradCarPrefrenceSetting() {
    ProgressStore store(engine());
    for (Stat stat : kStats) {
        seedStat(store, stat);
    }
    for (Stat stat : kStats) {
        for (int car = 0; car < keys::kCarCount; ++car) {
            const std::string key = keys::indexed(statKeys(stat).bar, car);
            if (!store.Contains(key)) {
                store.WriteFloat(key, statRow(stat, car).firstRun.fill);
            }
        }
    }
}

}  // namespace cs
