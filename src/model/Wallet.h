#pragma once

#include <cstdint>

#include "model/SaveRecord.h"

namespace cs {

// The player's running totals. Every source and sink of coins, score and stars goes through
// here, so the balance never wraps and a purchase never takes it below 0.
class Wallet : private SaveRecord {
  public:
    using SaveRecord::SaveRecord;

    enum class Total { Coins, Score, Stars };

    int coins() const { return read(Total::Coins); }
    int score() const { return read(Total::Score); }
    int stars() const { return read(Total::Stars); }
    int read(Total total) const;

    void setCoins(int coins) { write(Total::Coins, coins); }
    void write(Total total, int value);
    // total + amount, capped at the 32-bit limits instead of wrapping.
    void add(Total total, std::int64_t amount);
    void addCoins(std::int64_t amount) { add(Total::Coins, amount); }

    bool canAfford(int price) const { return coins() >= price; }
    // Takes the price (capped), then clears a balance left below 1.
    void pay(int price);

    // A fresh save: score, coins and stars all start at 0 together.
    void openFirstRun();
};

// a + b for the stored totals, capped at the 32-bit maximum (and minimum) instead of wrapping.
std::int32_t addCapped(std::int32_t a, std::int64_t b);

}  // namespace cs
