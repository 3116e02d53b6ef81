/*
 * Offers one car at a time against a wallet filled by hand, then checks the answer, the two panels
 * and what the garage and wallet hold. The price comes from a label's text, and buying takes two
 * steps: with isbool false an affordable offer only opens UnlockPanel, and with isbool true it
 * pays and hands over the car. Wallet and Garage are made afresh for each check, so the tests read
 * the state reached through the engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "garage/CarRoster.h"
#include "menu_parts.h"
#include "menus/CarPurchase.h"
#include "model/Garage.h"
#include "model/Wallet.h"

namespace cs {
namespace {

class CarPurchaseTest : public MenuPartsTest {
  protected:
    CarPurchaseTest() : purchase(engine) {
        // Both panels start hidden, so one found active was opened by the offer.
        purchase.UnlockPanel = &object("UnlockPanel", false);
        GameObject& refusal = object("lockPanel", false);
        // The reason for a refusal is written to the Text on the child of this name, where
        // refusal() reads it back.
        refusal.createChild("Insufficient").AddComponent<Text>();
        purchase.lockPanel = &refusal;
    }
    void hold(int coins, int stars) {
        Wallet(engine).setCoins(coins);
        Wallet(engine).write(Wallet::Total::Stars, stars);
    }
    // The label gets its text from the roster's table, so car has to be a valid index into it.
    bool offer(int car) {
        Text& label =
            text("price" + std::to_string(car), std::string(kCarPriceLabels[std::size_t(car)]));
        return purchase.offer(car, &label);
    }
    bool logged(const char* line) {
        return engine.transcript().containsSinceMark(TranscriptKind::Log, line);
    }
    std::string refusal() const {
        return purchase.lockPanel->findChild("Insufficient")->GetComponent<Text>()->text;
    }

    CarPurchase purchase;
};

TEST_F(CarPurchaseTest, CoinsAndStarsShortOfAStarCar) {
    // Car 4 costs 15000 coins and needs 50 stars. Being 60 coins and 40 stars short gives the
    // message that names both.
    hold(15000 - 60, 10);
    EXPECT_FALSE(offer(4));
    EXPECT_TRUE(purchase.lockPanel->activeSelf());
    EXPECT_EQ(refusal(), "Insufficient Coins/Stars");
    EXPECT_FALSE(purchase.UnlockPanel->activeSelf());
}

TEST_F(CarPurchaseTest, FortyNineStarsAreShortOfFifty) {
    hold(20000, 49);
    // Already confirmed, so the refusal can only come from the missing star.
    purchase.isbool = true;
    EXPECT_FALSE(offer(4));
    EXPECT_EQ(refusal(), "Insufficient Stars");
    EXPECT_FALSE(Garage(engine).owns(4));
    EXPECT_EQ(Wallet(engine).coins(), 20000);
}

TEST_F(CarPurchaseTest, UnconfirmedTheDialogOpensAndNothingIsBought) {
    hold(20000, 50);
    EXPECT_FALSE(offer(4));
    EXPECT_TRUE(purchase.UnlockPanel->activeSelf());
    EXPECT_FALSE(purchase.lockPanel->activeSelf());
    EXPECT_FALSE(Garage(engine).owns(4));
    EXPECT_EQ(Wallet(engine).coins(), 20000);
}

TEST_F(CarPurchaseTest, ConfirmedTheCarIsOwnedForItsPriceButNotChosen) {
    hold(20000, 50);
    // A known choice is made first, to show that buying car 4 leaves it alone.
    Garage(engine).choose(0);
    purchase.isbool = true;
    EXPECT_TRUE(offer(4));
    EXPECT_TRUE(Garage(engine).owns(4));
    EXPECT_EQ(Wallet(engine).coins(), 5000);
    EXPECT_EQ(purchase.earn, 5000);
    EXPECT_EQ(Garage(engine).chosenCar(), 0);
    EXPECT_EQ(Garage(engine).civicOffer(), 0);
}

TEST_F(CarPurchaseTest, BuyingCarOneEndsTheRacesOfferOfIt) {
    // Exactly the price of car 1, which is enough and leaves 0 coins.
    hold(3500, 0);
    purchase.isbool = true;
    EXPECT_TRUE(offer(1));
    EXPECT_EQ(Garage(engine).civicOffer(), 1);
    EXPECT_EQ(Wallet(engine).coins(), 0);
}

TEST_F(CarPurchaseTest, ACarWithoutAPriceIsNotForSale) {
    hold(20000, 100);
    purchase.isbool = true;
    // The label is passed directly because offer() would use the table's text. "free" holds no
    // number to read as a price, so neither confirmation nor a full wallet gets the car.
    Text& label = text("price3", "free");
    EXPECT_FALSE(purchase.offer(3, &label));
    EXPECT_TRUE(logged("garage: car 3 has no price; not for sale"));
    EXPECT_FALSE(purchase.UnlockPanel->activeSelf());
    EXPECT_FALSE(Garage(engine).owns(3));
}

}  // namespace
}  // namespace cs
