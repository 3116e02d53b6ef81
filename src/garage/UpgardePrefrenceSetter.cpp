#include "garage/UpgardePrefrenceSetter.h"

#include "engine/Engine.h"
#include "garage/UpgradeTables.h"
#include "progress/Keys.h"
#include "progress/ProgressStore.h"

namespace cs {

namespace {

void writeTuning(ProgressStore& store, Stat stat, int car, int value) {
    const std::string key = keys::indexed(statKeys(stat).tuning, car);
    stat == Stat::Steering ? store.WriteFloat(key, static_cast<float>(value))
                           : store.WriteInt(key, value);
}

// One stat's family for every car: tuning values, range texts, counts, then prices.
void seedStat(ProgressStore& store, Stat stat) {
    const StatKeys& k = statKeys(stat);
    for (int car = 0; car < keys::kCarCount; ++car) {
        writeTuning(store, stat, car, statRow(stat, car).firstRun.value);
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        store.WriteString(keys::indexed(k.text, car),
                          std::string(statRow(stat, car).firstRun.text));
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        store.WriteInt(keys::twiceIndexed(k.count, car), 0);
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        store.WriteInt(keys::indexed(k.price, car), statRow(stat, car).firstRun.price);
    }
}

}  // namespace

void UpgardePrefrenceSetter::Start() {
    engine().log(" String  " +
                 ProgressStore(engine()).ReadString(keys::indexed(keys::speedText, 0)));
    UpgradCarPrefrenceSetting();
}

void UpgardePrefrenceSetter::UpgradCarPrefrenceSetting() {
    ProgressStore store(engine());
    if (store.Contains(keys::indexed(keys::speed, 0))) {
        return;
    }
    for (Stat stat : kStats) {
        seedStat(store, stat);
    }
    for (Stat stat : kStats) {
        for (int car = 0; car < keys::kCarCount; ++car) {
            store.WriteFloat(keys::indexed(statKeys(stat).bar, car),
                             statRow(stat, car).firstRun.fill);
        }
    }
}

}  // namespace cs
