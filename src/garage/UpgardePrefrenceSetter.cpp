#include "garage/UpgardePrefrenceSetter.h"

#include "engine/Engine.h"
#include "garage/UpgradeTables.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"

namespace cs {

namespace {

// Writes the key with `write` only when the save does not hold it yet.
template <typename Write>
void seed(ProgressStore& store, const std::string& key, Write write) {
    if (!store.Contains(key)) {
        write(key);
    }
}

// One stat's family for every car: tuning values, range texts, counts, then prices.
void seedStat(ProgressStore& store, Stat stat) {
    const StatKeys& k = statKeys(stat);
    for (int car = 0; car < keys::kCarCount; ++car) {
        seed(store, keys::indexed(k.tuning, car), [&](const std::string&) {
            writeStatTuning(store, stat, car, statRow(stat, car).firstRun.value);
        });
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        seed(store, keys::indexed(k.text, car), [&](const std::string& key) {
            store.WriteString(key, std::string(statRow(stat, car).firstRun.text));
        });
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        seed(store, keys::twiceIndexed(k.count, car),
             [&](const std::string& key) { store.WriteInt(key, 0); });
    }
    for (int car = 0; car < keys::kCarCount; ++car) {
        seed(store, keys::indexed(k.price, car), [&](const std::string& key) {
            store.WriteInt(key, statRow(stat, car).firstRun.price);
        });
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
            seed(store, keys::indexed(statKeys(stat).bar, car), [&](const std::string& key) {
                store.WriteFloat(key, statRow(stat, car).firstRun.fill);
            });
        }
    }
}

}  // namespace cs
