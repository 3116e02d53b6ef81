#pragma once

#include <array>
#include <string_view>

#include "garage/UpgradeStats.h"

namespace cs {

// What a stat of one car starts with: tuning value, price of the first purchase, range text
// and bar fill.
struct StatStart {
    int value;
    int price;
    std::string_view text;
    float fill;
};

// One purchase: the tuning value it writes, what it adds to the price, the range text it shows.
struct StatPurchase {
    int value;
    int priceStep;
    std::string_view text;
};

struct StatRow {
    StatStart firstRun;
    std::array<StatPurchase, 4> purchases;
};

inline constexpr int kPurchaseCount = 4;

// The row of `car` (0 to 9) in the table of `stat`.
const StatRow& statRow(Stat stat, int car);
// The bar fill every car reaches with purchase 1 to 4.
float purchaseFill(int purchase);

}  // namespace cs
