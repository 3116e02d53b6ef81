/*
 * Checks the garage's car strip: which labels, buttons and showroom car are shown after a pick,
 * and what entering and leaving change. The fixture builds the objects the strip refers to, and
 * the tests then call it directly. Ownership, the chosen car and the sound volume are set through
 * small objects made on the same engine, so the strip sees them through that shared state.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "garage/CarRoster.h"
#include "garage/GarageView.h"
#include "menu_parts.h"
#include "menus/GarageStrip.h"
#include "model/Garage.h"
#include "model/Settings.h"

namespace cs {
namespace {

// The strip's ten cars with their prices and the three star labels.
class GarageStripTest : public MenuPartsTest {
  protected:
    GarageStripTest() : garage(engine) {
        // The lists are indexed by car number, so each needs an entry for every car, in roster
        // order.
        for (int car = 0; car < kCarCount; ++car) {
            garage.price.emplace_back(&text("price" + std::to_string(car),
                                            std::string(kCarPriceLabels[std::size_t(car)])));
            garage.showroom.vehicalList.emplace_back(
                &object("vehicalList" + std::to_string(car), false));
        }
        // Only three labels for ten cars, so this list is not indexed by car number: car 7 shows
        // the last one, "75".
        for (const char* stars : {"20", "50", "75"}) {
            garage.CarStars.emplace_back(&text("CarStars", stars));
        }
        garage.properties = objects("properties", kCarCount);
        garage.CarsNames = objects("CarsNames", kCarCount);
        garage.highlighter = objects("highlighter", kCarCount);
        garage.showroom.CarParent = &object("CarParent");
        garage.showroom.CarPoint = &object("CarPoint");
        garage.priceText = &text("priceText");
        garage.priceLabel = &object("priceLabel");
        garage.CarStarText = &text("CarStarText");
        garage.CarStar = &object("CarStar", false);
        garage._lock = &object("_lock", false);
        garage.upgradeBtn = &object("upgradeBtn");
        garage.nextbtn = &object("nextbtn").AddComponent<Image>();
        garage.MainBg = &object("MainBg");
        garage.CarBg = &object("CarBg", false);
    }
    static bool active(const Ref<GameObject>& shown) { return shown->activeSelf(); }
    // A Text has its visibility on the object that carries it, so that is what gets asked.
    static bool active(const Ref<Text>& shown) { return shown->gameObject().activeSelf(); }

    GarageStrip garage;
};

TEST_F(GarageStripTest, ALockedStarCarShowsItsStarsInsteadOfItsPrice) {
    garage.pick(7, {}, nullptr);
    EXPECT_EQ(garage.count, 7);
    // The car on show is also kept in engine-wide state, which has to agree with the strip's own
    // count.
    EXPECT_EQ(engine.global<GarageView>().carOnShow, 7);
    EXPECT_TRUE(active(garage._lock));
    EXPECT_FALSE(active(garage.upgradeBtn));
    EXPECT_TRUE(active(garage.CarStar));
    EXPECT_EQ(garage.CarStarText->text, "75");
    EXPECT_FALSE(active(garage.priceText));
    // Price and stars exclude each other, so the price's caption has to go along with its number.
    EXPECT_FALSE(active(garage.priceLabel));
    EXPECT_EQ(garage.nextbtn->sprite, garage.buySprite);
}

TEST_F(GarageStripTest, ALockedCarWithoutStarsShowsItsPrice) {
    garage.pick(3, {}, nullptr);
    EXPECT_FALSE(active(garage.CarStar));
    EXPECT_TRUE(active(garage.priceText));
    EXPECT_TRUE(active(garage.priceLabel));
    // The text comes from the entry for car 3 in the list of price labels.
    EXPECT_EQ(garage.priceText->text, "10000");
}

TEST_F(GarageStripTest, AnOwnedCarCanBeUpgradedAndSelected) {
    // Has to come before the pick, which decides between the locked and the owned look.
    Garage(engine).setOwned(7);
    garage.pick(7, {}, nullptr);
    EXPECT_FALSE(active(garage._lock));
    EXPECT_TRUE(active(garage.upgradeBtn));
    EXPECT_FALSE(active(garage.CarStar));
    EXPECT_FALSE(active(garage.priceText));
    EXPECT_EQ(garage.nextbtn->sprite, garage.nextSprite);
}

TEST_F(GarageStripTest, APickSwapsTheShowroomCarAndItsEntries) {
    garage.pick(2, {}, nullptr);
    // Holds a Ref so that the next pick can be seen to destroy this car.
    const Ref<GameObject> first = garage.showroom.instantiatedCar;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), garage.showroom.CarParent.get());
    EXPECT_TRUE(active(garage.properties[2]));

    garage.pick(5, {}, nullptr);
    // Lets the destruction of the old car finish before the Ref is checked.
    engine.step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(garage.showroom.instantiatedCar);
    // Picking has to switch off the entries of the car before, or two cars would be marked at
    // once.
    EXPECT_FALSE(active(garage.properties[2]));
    EXPECT_FALSE(active(garage.highlighter[2]));
    EXPECT_TRUE(active(garage.properties[5]));
    EXPECT_TRUE(active(garage.CarsNames[5]));
}

TEST_F(GarageStripTest, ACarOutsideTheRosterIsNotPicked) {
    garage.pick(3, {}, nullptr);
    // The roster runs from 0 to kCarCount - 1, so this is the first number past its end. A refused
    // pick leaves the earlier one standing.
    garage.pick(kCarCount, {}, nullptr);
    garage.pick(-1, {}, nullptr);
    EXPECT_EQ(garage.count, 3);
}

TEST_F(GarageStripTest, TheAppearanceSoundWaitsForLoudEnoughEffects) {
    AudioSource& own = object("MainMenuController").AddComponent<AudioSource>();
    // The limit lies between the two volumes used here: 0.2 plays nothing and 0.3 plays the sound.
    Settings(engine).setSoundVolume(0.2f);
    garage.pick(1, {}, &own);
    EXPECT_EQ(own.oneShotCount(), 0u);
    Settings(engine).setSoundVolume(0.3f);
    garage.pick(2, {}, &own);
    EXPECT_EQ(own.lastOneShot(), garage.CarAppearenceSound);
}

TEST_F(GarageStripTest, LeavingPutsTheChosenCarBackOnShow) {
    Garage(engine).choose(0);
    garage.enter({});
    EXPECT_TRUE(active(garage.CarBg));
    EXPECT_FALSE(active(garage.MainBg));
    // Looks at another car without choosing it, so leaving has to go back to car 0.
    garage.pick(6, {}, nullptr);
    garage.leave({});
    EXPECT_EQ(garage.count, 0);
    EXPECT_EQ(engine.global<GarageView>().carOnShow, 0);
    EXPECT_TRUE(active(garage.MainBg));
    EXPECT_FALSE(active(garage.CarBg));
    EXPECT_FALSE(active(garage.CarStar));
    // Going back to the chosen car has to switch its entries as a pick does, not only reset the
    // number.
    EXPECT_TRUE(active(garage.properties[0]));
    EXPECT_FALSE(active(garage.properties[6]));
}

}  // namespace
}  // namespace cs
