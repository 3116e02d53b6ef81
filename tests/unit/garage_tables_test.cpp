/*
 * Compares the garage's upgrade tables and car-buying rules with figures written out by hand, so a
 * changed number in the game's data fails here. Prices are rebuilt by adding up the steps of a
 * car's row and are held against the lists below. The save-key test goes through a real Engine: it
 * writes with CarUpgrades and then reads the raw keys from the engine's preference store. The
 * roster tests pass plain values to free functions and share no state with the rest.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "garage/CarRoster.h"
#include "garage/UpgradeStats.h"
#include "garage/UpgradeTables.h"

namespace cs {
namespace {

// The four prices paid for a stat of each car, then the price shown after purchase 4, as the
// price list of the garage gives them.
const int kSpeedPrices[10][5] = {
    {300, 500, 800, 1200, 1700},    {400, 600, 800, 1100, 1500},    {500, 800, 1100, 1400, 1800},
    {600, 900, 1100, 1300, 1500},   {700, 1000, 1300, 1600, 2100},  {800, 1100, 1400, 1700, 2200},
    {900, 1200, 1500, 1800, 2300},  {1000, 1300, 1600, 1900, 2400}, {1100, 1400, 1700, 2000, 2500},
    {1200, 1500, 1800, 2100, 2600},
};
const int kNitroPrices[10][5] = {
    {500, 800, 1100, 1400, 1900},   {700, 1000, 1300, 1600, 2100},  {800, 1100, 1400, 1700, 2200},
    {800, 1100, 1400, 1700, 2200},  {900, 1300, 1700, 2100, 2700},  {1000, 1400, 1800, 2200, 2800},
    {1500, 1900, 2300, 3100, 4100}, {2000, 2400, 2800, 3600, 4600}, {2200, 2600, 3000, 3800, 4800},
    {2500, 2900, 3300, 4100, 5100},
};
// The last step is larger than the ones before it, so a row cannot be rebuilt from one constant
// step: car 0 climbs by 200 up to 800 and then by 500 to 1300.
const int kAccelPrices[10][5] = {
    {200, 400, 600, 800, 1300},    {200, 600, 1000, 1400, 2000},  {300, 700, 1100, 1500, 2100},
    {300, 700, 1100, 1500, 2100},  {400, 800, 1200, 1600, 2200},  {400, 800, 1200, 1600, 2200},
    {500, 900, 1300, 1700, 2300},  {500, 1100, 1700, 2300, 3100}, {600, 1200, 1800, 2400, 3200},
    {600, 1200, 1800, 2400, 3200},
};
// Steering does not get dearer with every car: car 4 starts at 400, below the 500 of car 0.
const int kSteeringPrices[10][5] = {
    {500, 1000, 1500, 2000, 2700},  {600, 1100, 1600, 2100, 2800}, {700, 1200, 1700, 2200, 2900},
    {500, 1000, 1500, 2000, 2700},  {400, 900, 1400, 1900, 2600},  {500, 1000, 1500, 2000, 2700},
    {600, 1100, 1600, 2100, 2800},  {700, 1200, 1700, 2200, 2900}, {800, 1300, 1800, 2300, 3000},
    {1000, 1500, 2000, 2500, 3200},
};

// Speed for car 0 starts at 300 and adds 200, 300, 400 and 500, which gives 300, 500, 800, 1200
// and 1700, the whole first row.
TEST(GarageTables, EveryPriceFollowsFromTheFirstRunPriceAndTheSteps) {
    const std::pair<Stat, const int(*)[5]> lists[] = {{Stat::Speed, kSpeedPrices},
                                                      {Stat::Nitro, kNitroPrices},
                                                      {Stat::Accel, kAccelPrices},
                                                      {Stat::Steering, kSteeringPrices}};
    for (const auto& [stat, prices] : lists) {
        for (int car = 0; car < 10; ++car) {
            const StatRow& row = statRow(stat, car);
            int price = row.firstRun.price;
            // The loop index also picks the column of the price list, so a larger kPurchaseCount
            // needs wider lists here.
            for (int k = 0; k < kPurchaseCount; ++k) {
                EXPECT_EQ(price, prices[car][k])
                    << "stat " << static_cast<int>(stat) << " car " << car << " purchase " << k + 1;
                price += row.purchases[static_cast<std::size_t>(k)].priceStep;
            }
            // By now every step has been added, so the running price must equal the last column,
            // the one shown once nothing is left to buy.
            EXPECT_EQ(price, prices[car][4]) << "stat " << static_cast<int>(stat) << " car " << car;
        }
    }
}

// A first-run bar at or above 0.65 would stand still or shrink when the first purchase sets it to
// purchaseFill(1).
TEST(GarageTables, FirstRunBarsRiseOnTheFirstPurchase) {
    for (Stat stat : kStats) {
        for (int car = 0; car < 10; ++car) {
            EXPECT_LT(statRow(stat, car).firstRun.fill, purchaseFill(1)) << car;
        }
    }
    EXPECT_FLOAT_EQ(purchaseFill(1), 0.65f);
    EXPECT_FLOAT_EQ(purchaseFill(4), 1.0f);
}

TEST(GarageTables, IrregularRowsAreKeptAsTuned) {
    // Car 0's first steering purchase leaves the value where it was. This and the repeated 45 of
    // car 7 look like slips in a regular table, so they are pinned against being evened out.
    EXPECT_EQ(statRow(Stat::Steering, 0).purchases[0].value,
              statRow(Stat::Steering, 0).firstRun.value);
    EXPECT_EQ(statRow(Stat::Steering, 7).purchases[1].value, 45);
    EXPECT_EQ(statRow(Stat::Steering, 7).purchases[2].value, 45);
    // The range shown has two equal ends here, and the text is compared as it stands.
    EXPECT_EQ(statRow(Stat::Steering, 8).purchases[2].text, "30 - 30");
    EXPECT_EQ(statRow(Stat::Accel, 5).purchases[0].text, "4.5 - 5.5");
    EXPECT_EQ(statRow(Stat::Speed, 9).firstRun.text, "320 - 330");
    EXPECT_EQ(statRow(Stat::Nitro, 5).firstRun.text, "14 - 15");
    EXPECT_EQ(statRow(Stat::Accel, 9).firstRun.value, 25000);
}

TEST(GarageTables, StatButtonsByName) {
    EXPECT_EQ(statForButton("speed"), Stat::Speed);
    EXPECT_EQ(statForButton("nitro"), Stat::Nitro);
    // The lookup goes by the button's exact spelling, "accelarator" included. The shorter "accel"
    // and the capitalised "Speed" find no stat.
    EXPECT_EQ(statForButton("accelarator"), Stat::Accel);
    EXPECT_EQ(statForButton("steering"), Stat::Steering);
    EXPECT_FALSE(statForButton("accel").has_value());
    EXPECT_FALSE(statForButton("Speed").has_value());
}

TEST(GarageTables, EachStatFieldLandsUnderItsSaveKey) {
    Engine engine;
    CarUpgrades upgrades(engine);
    // The values all differ, so a field stored under another field's key shows up as a wrong
    // number.
    upgrades.setTuning(Stat::Nitro, 3, 240);
    upgrades.setTuning(Stat::Steering, 3, 30);
    upgrades.setPrice(Stat::Nitro, 3, 900);
    upgrades.setStepsBought(Stat::Accel, 3, 2);
    upgrades.setBar(Stat::Steering, 3, 0.5f);
    upgrades.setRangeText(Stat::Speed, 3, "160-180");
    upgrades.setPips(Stat::Steering, 3, 4);
    PreferenceStore& saved = engine.preferences();
    // The key names follow no single pattern in capitals or abbreviations, so each is spelled out.
    // Renaming one would leave progress already saved under the old key unread.
    EXPECT_EQ(saved.getInt("Nitro3"), 240);
    EXPECT_EQ(saved.getFloat("steering3"), 30.0f);
    EXPECT_EQ(saved.getInt("nitroCoins3"), 900);
    EXPECT_EQ(saved.getInt("accelCount33"), 2);
    EXPECT_EQ(saved.getFloat("StrFillBar3"), 0.5f);
    EXPECT_EQ(saved.getString("speedText3"), "160-180");
    EXPECT_EQ(saved.getInt("StrLevel3"), 4);
}

TEST(GarageRoster, PurchaseVerdicts) {
    struct Case {
        int car, coins, price, stars;
        PurchaseVerdict verdict;
    };
    // Coins are judged first, and having exactly the price is enough. Car 7 at 29999 of 30000
    // coins gets the joint coins/stars refusal even with its 75 stars, while stars alone are
    // blamed only once the coins suffice. Car 3 is confirmed with 0 stars, and car 1 is refused
    // for coins only.
    const Case cases[] = {
        {4, 14940, 15000, 10, PurchaseVerdict::InsufficientCoinsOrStars},
        {4, 15000, 15000, 49, PurchaseVerdict::InsufficientStars},
        {4, 15000, 15000, 50, PurchaseVerdict::Confirm},
        {2, 7000, 7000, 19, PurchaseVerdict::InsufficientStars},
        {2, 7000, 7000, 20, PurchaseVerdict::Confirm},
        {7, 90000, 30000, 74, PurchaseVerdict::InsufficientStars},
        {7, 29999, 30000, 75, PurchaseVerdict::InsufficientCoinsOrStars},
        {3, 10000, 10000, 0, PurchaseVerdict::Confirm},
        {1, 3499, 3500, 500, PurchaseVerdict::InsufficientCoins},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(judgePurchase(c.car, c.coins, c.price, c.stars), c.verdict)
            << "car " << c.car << " coins " << c.coins << " stars " << c.stars;
    }
    EXPECT_EQ(refusalText(PurchaseVerdict::InsufficientCoinsOrStars), "Insufficient Coins/Stars");
    EXPECT_EQ(refusalText(PurchaseVerdict::InsufficientStars), "Insufficient Stars");
    EXPECT_EQ(refusalText(PurchaseVerdict::InsufficientCoins), "Insufficient Coins");
}

TEST(GarageRoster, AchievementsAndPriceLabels) {
    // Indexed by car - 1, so car 1 gives 5 and car 9 gives 20. The numbers have gaps and cannot be
    // computed from the car. Cars 0 and 10 lie outside the range and have none.
    const int slots[] = {5, 7, 11, 13, 15, 17, 18, 19, 20};
    for (int car = 1; car <= 9; ++car) {
        EXPECT_EQ(purchaseAchievement(car), slots[car - 1]) << car;
    }
    EXPECT_FALSE(purchaseAchievement(0).has_value());
    EXPECT_FALSE(purchaseAchievement(10).has_value());
    EXPECT_EQ(parsePrice("3500"), 3500);
    EXPECT_EQ(parsePrice("0"), 0);
    // A label must be digits from end to end: empty text, a trailing letter or a leading space
    // gives no price. The eleven-digit number is too large for a 32-bit int and is refused, not
    // wrapped.
    EXPECT_FALSE(parsePrice("").has_value());
    EXPECT_FALSE(parsePrice("35a").has_value());
    EXPECT_FALSE(parsePrice(" 35").has_value());
    EXPECT_FALSE(parsePrice("99999999999").has_value());
}

}  // namespace
}  // namespace cs
