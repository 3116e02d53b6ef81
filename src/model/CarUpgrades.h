#pragma once

#include <array>
#include <string>

#include "model/SaveRecord.h"

namespace cs {

// The four stats every car is tuned in.
enum class Stat { Speed, Nitro, Accel, Steering };

inline constexpr std::array<Stat, 4> kStats{Stat::Speed, Stat::Nitro, Stat::Accel, Stat::Steering};

// What the save keeps of each stat of each car: the tuning value the car drives with, the price
// of the next step, how many steps were bought, the bar's fill, the range text and the pips.
class CarUpgrades : private SaveRecord {
  public:
    using SaveRecord::SaveRecord;

    enum class Field { Tuning, Price, StepsBought, Bar, RangeText, Pips };

    bool has(Field field, Stat stat, int car) const;

    // Steering is kept as a float, the other tuning values as integers.
    int tuning(Stat stat, int car) const;
    float steeringAngle(int car) const;
    void setTuning(Stat stat, int car, int value);

    int price(Stat stat, int car) const;
    void setPrice(Stat stat, int car, int price);
    int stepsBought(Stat stat, int car) const;
    void setStepsBought(Stat stat, int car, int steps);
    float bar(Stat stat, int car) const;
    void setBar(Stat stat, int car, float fill);
    std::string rangeText(Stat stat, int car) const;
    void setRangeText(Stat stat, int car, const std::string& text);
    int pips(Stat stat, int car) const;
    void setPips(Stat stat, int car, int pips);
};

}  // namespace cs
