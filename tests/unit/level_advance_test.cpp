/*
 * Follows the way from one level to the next: unlocking it, moving the selected level on, and
 * loading the scene that "Next" leads to. Each test writes the progress keys, calls the function
 * and reads the keys back; the function is given only the engine, so the store made on that engine
 * is what they share. Keys ending in 1 belong to the impossible set, the same names without it to
 * the GT set. loadAfterNext expects the selected level to be advanced already.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "race/LevelAdvance.h"

namespace cs {
namespace {

// The scenes "Next" can lead to, empty.
class Destinations {
  public:
    // The names must match, letter for letter, those that loadAfterNext asks for.
    Destinations() {
        for (const char* name : {"Main", "LevelSelction", "LevelSelctionImpossibe"}) {
            engine.scenes().registerScene(name, [](Scene&) {});
        }
    }
    std::string next(LevelSet set) {
        loadAfterNext(engine, set);
        // The scene's name is read after a step, once the requested load has taken effect.
        engine.step();
        return engine.scenes().activeSceneName();
    }

    // Declared before the store, which is built on it.
    Engine engine;
    ProgressStore store{engine};
};

TEST(LevelAdvanceTest, OnlyTheHighestUnlockedLevelUnlocksTheNextUpToTheLast) {
    struct Case {
        int selected, unlocked, after;
    };
    // Level 3 of 3 opens level 4; replaying 2 with 3 open changes nothing; 13 opens 14, and 14,
    // the last, opens no more.
    const Case cases[] = {{3, 3, 4}, {2, 3, 3}, {13, 13, 14}, {14, 14, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " of " + std::to_string(c.unlocked));
        Engine engine;
        ProgressStore store(engine);
        store.WriteInt("SelectedLevel1", c.selected);
        store.WriteInt("Unlock1", c.unlocked);
        store.WriteInt("Unlock", 0);
        unlockNextLevel(engine, LevelSet::Impossible);
        EXPECT_EQ(store.ReadInt("Unlock1"), c.after);
        EXPECT_EQ(store.ReadInt("Unlock"), 0) << "the other set is left alone";
    }
}

TEST(LevelAdvanceTest, TheSetsSelectedLevelMovesOnForTheLevelList) {
    Engine engine;
    ProgressStore store(engine);
    store.WriteInt("SelectedLevel", 4);
    store.WriteInt("SelectedLevel1", 9);
    advanceSelectedLevel(engine, LevelSet::Impossible);
    EXPECT_EQ(store.ReadInt("SelectedLevel1"), 10);
    EXPECT_EQ(store.ReadInt("SelectedLevel"), 4);
    // The running program's copy of the selected level has to move along with the saved one.
    EXPECT_EQ(programValues(engine).selectedLevel, 10);
}

TEST(LevelAdvanceTest, NextLeadsToTheSetsLevelListOrToTheMainMenu) {
    struct Case {
        const char* what;
        LevelSet set;
        int gt, impossible;  // the selected levels, already advanced
        int coins;
        const char* leadsTo;
        int gtAfter, impossibleAfter;
    };
    // A selected level of 15 is one past the last, so it leads to the main menu. A 1 does so only
    // with 500 coins or more, which is why 499 is tried beside it.
    const Case cases[] = {
        {"a GT level", LevelSet::Gt, 5, 0, 0, "LevelSelction", 5, 0},
        {"an impossible level", LevelSet::Impossible, 0, 5, 0, "LevelSelctionImpossibe", 0, 5},
        {"the first GT level, 500 coins", LevelSet::Gt, 1, 0, 500, "Main", 1, 0},
        {"the first GT level, 499 coins", LevelSet::Gt, 1, 0, 499, "LevelSelction", 1, 0},
        // Each set caps the other set's key.
        {"the last GT level", LevelSet::Gt, 15, 3, 0, "Main", 15, 14},
        {"the last impossible level", LevelSet::Impossible, 3, 15, 0, "Main", 14, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine and store for each case, so the keys changed by one cannot reach the next.
        Destinations way;
        way.store.WriteInt("SelectedLevel", c.gt);
        way.store.WriteInt("SelectedLevel1", c.impossible);
        way.store.WriteInt("earn", c.coins);
        // Set in every case, so that only the level and the coins decide where it leads.
        way.store.WriteInt("Next", 1);
        EXPECT_EQ(way.next(c.set), c.leadsTo);
        EXPECT_EQ(way.store.ReadInt("SelectedLevel"), c.gtAfter);
        EXPECT_EQ(way.store.ReadInt("SelectedLevel1"), c.impossibleAfter);
    }
}

TEST(LevelAdvanceTest, TheMainMenuAfterTheFirstGtLevelComesOnce) {
    Destinations way;
    way.store.WriteInt("SelectedLevel", 1);
    way.store.WriteInt("earn", 500);
    way.store.WriteInt("Next", 1);
    ASSERT_EQ(way.next(LevelSet::Gt), "Main");
    // The visit to the main menu clears "Next". With the same level and coins, the second call
    // therefore goes to the level list.
    EXPECT_EQ(way.store.ReadInt("Next"), 0);
    EXPECT_EQ(way.next(LevelSet::Gt), "LevelSelction");
}

}  // namespace
}  // namespace cs
