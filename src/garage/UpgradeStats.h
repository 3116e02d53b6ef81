#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cs {

class ProgressStore;

// The four stats every car is tuned in.
enum class Stat { Speed, Nitro, Accel, Steering };

inline constexpr std::array<Stat, 4> kStats{Stat::Speed, Stat::Nitro, Stat::Accel, Stat::Steering};

// One stat's key stems (each + car index; `count` + car index twice) and the name of the
// upgrade panel's button that buys it.
struct StatKeys {
    std::string_view button;
    std::string_view tuning;
    std::string_view price;
    std::string_view count;
    std::string_view bar;
    std::string_view text;
    std::string_view level;
};

const StatKeys& statKeys(Stat stat);
// The stat bought by the button named `name`; none for any other name.
std::optional<Stat> statForButton(std::string_view name);

// Stores a car's tuning value of a stat: steering as a float, the others as integers.
void writeStatTuning(ProgressStore& store, Stat stat, int car, int value);

}  // namespace cs
