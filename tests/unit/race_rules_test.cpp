/*
 * Pins down the race's number rules: star bands by time, payouts, scores and list positions by
 * level, and capped addition. Levels run from 0 to 14, and the lookups by level return an empty
 * optional outside that range.
 */
#include "model/Wallet.h"
#include "race/RaceRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace cs {
namespace {

TEST(RaceRulesTest, StarBandsStartAtTheirLowerEdge) {
    struct Case {
        float seconds;
        std::optional<int> band;
        int stars;
    };
    // Each edge belongs to the band it opens: 49.99 s still earns 3 and 50 s earns 2. Below 10 s
    // there is no band at all, while the star count is a plain 0.
    const Case cases[] = {{9.99f, std::nullopt, 0}, {10.0f, 3, 3}, {49.99f, 3, 3}, {50.0f, 2, 2},
                          {89.99f, 2, 2},           {90.0f, 1, 1}, {600.0f, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(coinsStarBand(c.seconds), c.band) << c.seconds;
        EXPECT_EQ(starsForTime(c.seconds), c.stars) << c.seconds;
    }
}

TEST(RaceRulesTest, PayoutTableForEveryLevelAndBand) {
    // The columns are not exact multiples of the first: 1172, 2345, 3517 fits 1172.5 per band with
    // the fraction dropped.
    const int expected[15][3] = {
        {425, 850, 1275},   {425, 850, 1275},   {525, 1050, 1575},  {550, 1100, 1650},
        {625, 1250, 1875},  {675, 1350, 2025},  {700, 1400, 2100},  {800, 1600, 2400},
        {900, 1800, 2700},  {1000, 2000, 3000}, {1031, 2062, 3093}, {1050, 2100, 3150},
        {1105, 2210, 3315}, {1172, 2345, 3517}, {577, 1155, 1732},
    };
    for (int level = 0; level < 15; ++level) {
        // Band 0 is a valid entry worth 0 coins, unlike a level outside the table, which has no
        // entry.
        EXPECT_EQ(levelPayout(level, 0)->coins, 0);
        for (int band = 1; band <= 3; ++band) {
            EXPECT_EQ(levelPayout(level, band)->coins, expected[level][band - 1])
                << "level " << level << " band " << band;
        }
    }
    EXPECT_EQ(levelPayout(0, 3)->step, 10);
    EXPECT_EQ(levelPayout(2, 1)->step, 18);
    EXPECT_EQ(levelPayout(14, 3)->step, 50);
    EXPECT_FALSE(levelPayout(15, 3).has_value());
    EXPECT_FALSE(levelPayout(-1, 3).has_value());
}

TEST(RaceRulesTest, ScoreAndListPositionsCoverOnlyTheFifteenLevels) {
    EXPECT_EQ(levelScore(14, 3), 900);
    EXPECT_EQ(levelScore(0, 1), 20);
    EXPECT_EQ(levelScore(4, 0), 0);
    EXPECT_FALSE(levelScore(15, 3).has_value());
    EXPECT_EQ(levelListPosition(0), 0.0f);
    // Positions are not evenly spaced: 1557 / 3 is 519 per level, but 6720 / 14 is 480.
    EXPECT_EQ(levelListPosition(3), -1557.0f);
    EXPECT_EQ(levelListPosition(14), -6720.0f);
    EXPECT_FALSE(levelListPosition(15).has_value());
}

TEST(RaceRulesTest, TotalsStopAtTheLargestIntegerInsteadOfWrapping) {
    const int max = std::numeric_limits<std::int32_t>::max();
    // A plain int sum would overflow here, which is undefined behaviour in C++.
    EXPECT_EQ(addCapped(max - 10, 100), max);
    EXPECT_EQ(addCapped(1275, 425), 1700);
}

}  // namespace
}  // namespace cs
