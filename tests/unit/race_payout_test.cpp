/*
 * Follows a finished race's reward from the run's time to the stored totals and the counting
 * texts. offerClaim turns time and level into a star band, pending coins and a counting step; pay
 * then adds the coins to the store, and countDisplays moves the texts on by one step per call.
 * CompletePanel supplies the widgets, the sound source and the store these functions share, so the
 * order offerClaim, pay, countDisplays matters. Stars and the run score are stored by separate
 * functions, tested at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "race/RacePayout.h"
#include "race/RaceRun.h"
#include "support/BuiltScene.h"

namespace cs {
namespace {

// The complete panel's payout widgets on an object with the race's audio source, and the top
// bar's coins total.
class CompletePanel {
  public:
    CompletePanel() {
        test::loadBuiltScene(engine, "Race", [this](Scene& scene) { build(scene); });
    }
    // Frames of the counting displays until both have stopped; returns how many ran.
    int countToTheEnd() {
        int frames = 0;
        // The cap of 10000 frames turns a display that never stops into failed checks instead of
        // an endless loop.
        while ((payout.isCoinsRound || payout.isScoreRound) && frames < 10000) {
            payout.countDisplays(*owner, run.score, totalCoins);
            ++frames;
        }
        return frames;
    }
    int pending() { return programValues(engine).coins; }

    // The engine is declared first because the store is constructed from it, and members are
    // initialized in the order of declaration.
    Engine engine;
    ProgressStore store{engine};
    RacePayout payout;
    RaceRun run;
    GameObject* owner = nullptr;
    AudioSource* sound = nullptr;
    Ref<Text> totalCoins;

  private:
    void build(Scene& scene) {
        owner = &scene.createObject("GamePlayController");
        sound = &owner->AddComponent<AudioSource>();
        payout.coinsText = &scene.createObject("coinsText").AddComponent<Text>();
        payout.scoreText = &scene.createObject("scoreText").AddComponent<Text>();
        // Two texts are needed: index 0 shows the payout and index 1 twice the payout.
        for (int i = 0; i < 2; ++i) {
            const std::string name = "cliamText" + std::to_string(i);
            payout.cliamText.emplace_back(&scene.createObject(name).AddComponent<Text>());
        }
        totalCoins = &scene.createObject("totalCoinsShow").AddComponent<Text>();
    }
};

TEST(RacePayoutTest, TheClaimPanelOffersThePayoutOfTheRunsBandAndTwiceIt) {
    CompletePanel panel;
    panel.run.timer = 30.0f;
    panel.payout.offerClaim(panel.engine, panel.run, 0);
    EXPECT_EQ(panel.run.CoinsStar, 3);
    EXPECT_EQ(panel.pending(), 1275);
    EXPECT_EQ(panel.payout.addder, 10);
    EXPECT_EQ(panel.payout.cliamText[0]->text, "1275");
    EXPECT_EQ(panel.payout.cliamText[1]->text, "2550");
    // Doubles the coins still pending, 1275 to 2550, before anything has been paid into the store.
    doublePayout(panel.engine);
    EXPECT_EQ(panel.pending(), 2550);
}

TEST(RacePayoutTest, ATimeBelowTenSecondsOrALevelOutsideTheTableChangeLittle) {
    struct Case {
        const char* what;
        float timer;
        int level;
        int band, coins, step;
    };
    // Below 10 s the band is 0, and the old payout is overwritten with 0 coins and a step of 20.
    // At level 15 the band is still worked out as 3, but the 777 coins and the step of 25 set
    // beforehand stay, and the claim text shows them.
    const Case cases[] = {
        {"below 10 s: nothing", 9.9f, 3, 0, 0, 20},
        {"outside the table: the previous payout", 30.0f, 15, 3, 777, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompletePanel panel;
        programValues(panel.engine).coins = 777;
        panel.payout.addder = 25;
        panel.run.timer = c.timer;
        panel.payout.offerClaim(panel.engine, panel.run, c.level);
        EXPECT_EQ(panel.run.CoinsStar, c.band);
        EXPECT_EQ(panel.pending(), c.coins);
        EXPECT_EQ(panel.payout.addder, c.step);
        EXPECT_EQ(panel.payout.cliamText[0]->text, std::to_string(c.coins));
    }
}

TEST(RacePayoutTest, TheClaimPaysAndTheDisplaysStopOnTheLastWholeStep) {
    CompletePanel panel;
    panel.store.WriteInt("earn", 100);
    panel.run.timer = 30.0f;
    panel.run.score = 905;
    panel.payout.offerClaim(panel.engine, panel.run, 0);
    panel.payout.pay(panel.engine, panel.run);
    EXPECT_EQ(panel.store.ReadInt("earn"), 1375);
    EXPECT_EQ(panel.store.ReadInt("Score"), 905);

    panel.payout.countDisplays(*panel.owner, panel.run.score, panel.totalCoins);
    EXPECT_EQ(panel.payout.coinsText->text, "10");
    // pay has already stored 1375, so the display begins at the 100 owned before and adds the 10
    // counted so far, giving 110.
    EXPECT_EQ(panel.totalCoins->text, std::to_string(1375 - 1275 + 10))
        << "the total counts up with the payout";
    panel.countToTheEnd();
    // Counting by 10 towards 1275 stops at 1270, since another step would overshoot. The payout
    // text keeps that value, while the total switches to the stored amount and so makes up the
    // missing 5.
    EXPECT_EQ(panel.payout.coinsText->text, "1270");
    EXPECT_EQ(panel.payout.scoreText->text, "900");
    EXPECT_EQ(panel.totalCoins->text, "1375") << "the stored total once counting ends";
    // One sound for each step of the coins: 1270 / 10 = 127.
    EXPECT_EQ(panel.sound->oneShotCount(), 127u);
    EXPECT_EQ(panel.sound->lastOneShot(), "count");
}

TEST(RacePayoutTest, APayoutDisplayWithoutAStepStopsAtOnce) {
    CompletePanel panel;
    panel.store.WriteInt("earn", 40);
    // Counting is switched on by hand with no offerClaim before it, so no step has been set. A
    // count that cannot advance must end in its first frame, silently, and show the stored total.
    panel.payout.isCoinsRound = true;
    EXPECT_EQ(panel.countToTheEnd(), 1);
    EXPECT_EQ(panel.totalCoins->text, "40");
    EXPECT_EQ(panel.sound->oneShotCount(), 0u);
}

TEST(RacePayoutTest, TheRunsStarsGoToTheTotalAndTheLevelOfItsSet) {
    struct Case {
        float timer;
        LevelSet set;
        const char* levelKey;
        int stars;
    };
    const Case cases[] = {
        {10.0f, LevelSet::Gt, "LevelStar3", 3},
        {50.0f, LevelSet::Impossible, "LevelIMP3", 2},
        {90.0f, LevelSet::Gt, "LevelStar3", 1},
        {9.0f, LevelSet::Gt, "LevelStar3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        CompletePanel panel;
        panel.store.WriteInt("SelectedLevel", 2);
        // Both selection keys hold 2, so either set leads to a level key ending in 3, one higher
        // than the stored selection.
        panel.store.WriteInt("SelectedLevel1", 2);
        panel.store.WriteInt("TotalStars", 5);
        panel.store.WriteInt(c.levelKey, 3);
        panel.run.timer = c.timer;
        EXPECT_EQ(takeStars(panel.engine, panel.run, c.set), c.stars);
        EXPECT_EQ(panel.run.star, c.stars);
        EXPECT_EQ(panel.run.levelStar, c.stars);
        EXPECT_EQ(panel.store.ReadInt("TotalStars"), 5 + c.stars);
        // The level's entry is overwritten, while the total grows by the full number of stars and
        // not by the improvement: at 50 s the entry falls from 3 to 2 and the total still rises
        // from 5 to 7.
        EXPECT_EQ(panel.store.ReadInt(c.levelKey), c.stars) << "even when lower than before";
    }
}

TEST(RacePayoutTest, TheRunScoreComesFromItsStarsAndLevel) {
    CompletePanel panel;
    panel.store.WriteInt("Score", 1000);
    panel.run.star = 3;
    TotalScoreAssign(panel.engine, panel.run, 14);
    EXPECT_EQ(panel.run.score, 900);
    EXPECT_EQ(panel.store.ReadInt("Score"), 1900);
    TotalScoreAssign(panel.engine, panel.run, 15);
    // The run keeps its 900 from the call before, but it is not added to the stored score a second
    // time.
    EXPECT_EQ(panel.run.score, 900) << "a level outside the table scores nothing";
    EXPECT_EQ(panel.store.ReadInt("Score"), 1900);
}

}  // namespace
}  // namespace cs
