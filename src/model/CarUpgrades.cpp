/*
 * Stores each car's upgrade state as separate save entries, one for each pairing of field, stat
 * and car. Every accessor builds its key through keyOf, which picks a stem from kStatKeys and
 * appends the car index, then makes one typed read or write. Nothing is cached or range-checked
 * here, so the caller supplies a valid car index and keeps the fields of a stat in step with each
 * other.
 */
#include "model/CarUpgrades.h"

#include <string_view>

#include "model/Keys.h"

namespace cs {

namespace {

// One stat's key stems, each + car index (the steps bought + car index twice).
struct StatKeys {
    std::string_view tuning;
    std::string_view price;
    std::string_view stepsBought;
    std::string_view bar;
    std::string_view rangeText;
    std::string_view pips;
};

// The rows stand in the order of the Stat enumerators, because keysOf uses the enumerator's value
// as the row index. Reordering either one alone would send a stat to another stat's saved values.
constexpr std::array<StatKeys, 4> kStatKeys{{
    {keys::speed, keys::speedCoins, keys::speedCount, keys::SpeedFillBar, keys::speedText,
     keys::SpeedLevel},
    {keys::Nitro, keys::nitroCoins, keys::nitroCount, keys::NitroFillBar, keys::nitroText,
     keys::NitroLevel},
    {keys::accel, keys::accelCoins, keys::accelCount, keys::AccelFillBar, keys::accelText,
     keys::AccelLevel},
    {keys::steering, keys::steeringCoins, keys::steeringCount, keys::StrFillBar, keys::steeringText,
     keys::StrLevel},
}};

const StatKeys& keysOf(Stat stat) {
    return kStatKeys[static_cast<std::size_t>(stat)];
}

// For Stat::Speed and car 3, Price gives "speedCoins3" and StepsBought gives "speedCount33". The
// step counter is the one field whose key repeats the index, and existing saves are found only if
// that form is kept.
std::string keyOf(CarUpgrades::Field field, Stat stat, int car) {
    const StatKeys& k = keysOf(stat);
    switch (field) {
        case CarUpgrades::Field::Tuning:
            return keys::indexed(k.tuning, car);
        case CarUpgrades::Field::Price:
            return keys::indexed(k.price, car);
        case CarUpgrades::Field::StepsBought:
            return keys::twiceIndexed(k.stepsBought, car);
        case CarUpgrades::Field::Bar:
            return keys::indexed(k.bar, car);
        case CarUpgrades::Field::RangeText:
            return keys::indexed(k.rangeText, car);
        case CarUpgrades::Field::Pips:
            return keys::indexed(k.pips, car);
    }
    // Reached only by a value outside the six enumerators, each of which returns above.
    return {};
}

}  // namespace

bool CarUpgrades::has(Field field, Stat stat, int car) const {
    return store_.Contains(keyOf(field, stat, car));
}

int CarUpgrades::tuning(Stat stat, int car) const {
    return store_.ReadInt(keyOf(Field::Tuning, stat, car));
}

// Reads the same entry as tuning(Stat::Steering, car), but keeps the fraction: a stored 30.5 comes
// back as 30.5 here, while the integer read rounds it up to 31.
float CarUpgrades::steeringAngle(int car) const {
    return store_.ReadFloat(keyOf(Field::Tuning, Stat::Steering, car));
}

void CarUpgrades::setTuning(Stat stat, int car, int value) {
    const std::string key = keyOf(Field::Tuning, stat, car);
    // Steering goes in as a float to match steeringAngle. The value arrives as an int, so what is
    // written here is always a whole number.
    stat == Stat::Steering ? store_.WriteFloat(key, static_cast<float>(value))
                           : store_.WriteInt(key, value);
}

int CarUpgrades::price(Stat stat, int car) const {
    return store_.ReadInt(keyOf(Field::Price, stat, car));
}
void CarUpgrades::setPrice(Stat stat, int car, int price) {
    store_.WriteInt(keyOf(Field::Price, stat, car), price);
}
int CarUpgrades::stepsBought(Stat stat, int car) const {
    return store_.ReadInt(keyOf(Field::StepsBought, stat, car));
}
void CarUpgrades::setStepsBought(Stat stat, int car, int steps) {
    store_.WriteInt(keyOf(Field::StepsBought, stat, car), steps);
}
float CarUpgrades::bar(Stat stat, int car) const {
    return store_.ReadFloat(keyOf(Field::Bar, stat, car));
}
void CarUpgrades::setBar(Stat stat, int car, float fill) {
    store_.WriteFloat(keyOf(Field::Bar, stat, car), fill);
}
std::string CarUpgrades::rangeText(Stat stat, int car) const {
    return store_.ReadString(keyOf(Field::RangeText, stat, car));
}
void CarUpgrades::setRangeText(Stat stat, int car, const std::string& text) {
    store_.WriteString(keyOf(Field::RangeText, stat, car), text);
}
int CarUpgrades::pips(Stat stat, int car) const {
    return store_.ReadInt(keyOf(Field::Pips, stat, car));
}
void CarUpgrades::setPips(Stat stat, int car, int pips) {
    store_.WriteInt(keyOf(Field::Pips, stat, car), pips);
}

}  // namespace cs
