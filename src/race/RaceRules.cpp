/*
 * Turns a race time into a star band, and a level index with a band or star count into coins, a
 * score or a list position. The functions keep no state and read only constant tables. An index
 * outside the levels gives nothing instead of a default, so callers must handle the empty result.
 */
#include "race/RaceRules.h"
#include "model/LevelProgress.h"

#include <array>
#include <limits>

#include "race/ClockText.h"

namespace cs {

namespace {

struct PayoutRow {
    int k;
    float factor;  // 0: the base is paid as it is
    int step;
};

// Level index 14 pays from 7000, less than index 13: that is how the game has always paid.
constexpr std::array<PayoutRow, 15> kPayoutTable{{
    {2000, 1.7f, 10},
    {2000, 1.7f, 10},
    {3000, 1.4f, 18},
    {4000, 1.1f, 20},
    {5000, 0.0f, 25},
    {6000, 0.9f, 30},
    {7000, 0.8f, 35},
    {8000, 0.8f, 40},
    {9000, 0.8f, 45},
    {10000, 0.8f, 50},
    {11000, 0.75f, 50},
    {12000, 0.7f, 50},
    {13000, 0.68f, 50},
    {14000, 0.67f, 50},
    {7000, 0.66f, 50},
}};

constexpr std::array<float, 15> kLevelListPositions{
    0,     -295,  -800,  -1557, -2108, -2667, -3292, -3704,
    -4315, -4854, -5425, -5955, -6632, -6720, -6720,
};

// Guards the unchecked lookup in the payout table, which has 15 rows: kLevelCount must not grow
// past 15 unless rows are added.
bool validLevel(int levelIndex) {
    return levelIndex >= 0 && levelIndex < kLevelCount;
}

}  // namespace

std::optional<int> coinsStarBand(float t) {
    if (t >= 90) {
        return 1;
    }
    if (t >= 50) {
        return 2;
    }
    if (t >= 10) {
        return 3;
    }
    return std::nullopt;
}

int starsForTime(float raceSeconds) {
    return coinsStarBand(raceSeconds).value_or(0);
}

std::optional<Payout> levelPayout(int levelIndex, int starBand) {
    if (!validLevel(levelIndex)) {
        return std::nullopt;
    }
    const PayoutRow& row = kPayoutTable[static_cast<std::size_t>(levelIndex)];
    // Each `k` is a multiple of 8, so the division drops nothing. Index 10 with band 1 has the
    // base 1 * 11000 / 8 = 1375, and 1375 * 0.75 = 1031.25 is paid as 1031.
    const int base = starBand * row.k / 8;
    // Single precision, then truncated: index 2 with band 1 pays 525.
    const float paid =
        row.factor == 0.0f ? static_cast<float>(base) : static_cast<float>(base) * row.factor;
    return Payout{static_cast<int>(paid), row.step};
}

std::optional<int> levelScore(int levelIndex, int stars) {
    if (!validLevel(levelIndex)) {
        return std::nullopt;
    }
    // Multiplied before dividing, so the result is exact: 3 stars at index 4 give 3 * 100 * 5 / 5
    // = 300.
    return stars * 100 * (levelIndex + 1) / 5;
}

std::optional<float> levelListPosition(int levelIndex) {
    if (levelIndex < 0 || levelIndex > 14) {
        return std::nullopt;
    }
    return kLevelListPositions[static_cast<std::size_t>(levelIndex)];
}

std::string finishTimeText(float raceSeconds) {
    return clockText(raceSeconds);
}

}  // namespace cs
