#include "garage/UpgradeStats.h"

#include "model/Keys.h"
#include "model/ProgressStore.h"

namespace cs {

namespace {

constexpr std::array<StatKeys, 4> kStatKeys{{
    {"speed", keys::speed, keys::speedCoins, keys::speedCount, keys::SpeedFillBar, keys::speedText,
     keys::SpeedLevel},
    {"nitro", keys::Nitro, keys::nitroCoins, keys::nitroCount, keys::NitroFillBar, keys::nitroText,
     keys::NitroLevel},
    {"accelarator", keys::accel, keys::accelCoins, keys::accelCount, keys::AccelFillBar,
     keys::accelText, keys::AccelLevel},
    {"steering", keys::steering, keys::steeringCoins, keys::steeringCount, keys::StrFillBar,
     keys::steeringText, keys::StrLevel},
}};

}  // namespace

const StatKeys& statKeys(Stat stat) {
    return kStatKeys[static_cast<std::size_t>(stat)];
}

std::optional<Stat> statForButton(std::string_view name) {
    for (Stat stat : kStats) {
        if (statKeys(stat).button == name) {
            return stat;
        }
    }
    return std::nullopt;
}

void writeStatTuning(ProgressStore& store, Stat stat, int car, int value) {
    const std::string key = keys::indexed(statKeys(stat).tuning, car);
    stat == Stat::Steering ? store.WriteFloat(key, static_cast<float>(value))
                           : store.WriteInt(key, value);
}

}  // namespace cs
