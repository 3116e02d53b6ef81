/*
 * Drives the menu's tutorial through its steps and checks two things after the calls: the step
 * number, read through a new Tutorial on the same engine, and which hint objects are active. Steps
 * and hints are numbered separately; step 4, for example, goes with hint 3. Most tests put the
 * tutorial in a step, with or without its hint, and then call the handler of a menu button or
 * view.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "menu_parts.h"
#include "menus/MenuTutorial.h"
#include "model/Tutorial.h"

namespace cs {
namespace {

constexpr int kHints = 9;

// The menu's hints, 0 to 8.
class MenuTutorialTest : public MenuPartsTest {
  protected:
    // The hints start inactive, so any that is up was raised during the test.
    MenuTutorialTest() : tutorial(engine) { tutorial.TutStates = objects("TutStates", kHints); }
    bool shown(int hint) const { return tutorial.TutStates[std::size_t(hint)]->activeSelf(); }
    int step() { return Tutorial(engine).stepNumber(); }
    // In step `at` with hint `hint` up.
    void showing(TutorialStep at, int hint) {
        Tutorial(engine).enter(at);
        tutorial.setTutorialHint(hint, true);
    }
    int hintsShown() const {
        int count = 0;
        for (int hint = 0; hint < kHints; ++hint) {
            count += shown(hint) ? 1 : 0;
        }
        return count;
    }

    MenuTutorial tutorial;
};

TEST_F(MenuTutorialTest, AFreshInstallWelcomesAndItsOkLeadsToThePlayHint) {
    // TutState() shows the welcome without moving the step. OK hides it and moves to 1; the next
    // TutState() shows hint 1 and itself moves on to 2.
    tutorial.TutState();
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(step(), 0);

    EXPECT_TRUE(tutorial.StateOK());
    EXPECT_EQ(hintsShown(), 0);
    EXPECT_EQ(step(), 1);

    tutorial.TutState();
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(step(), 2);
}

// One OK after an upgrade hint moves two steps on: 12 to 13 with hint 6, 14 to 15 with hint 8.
TEST_F(MenuTutorialTest, OkAfterAnUpgradeShowsTheNextTask) {
    struct Case {
        TutorialStep at;
        int hint, next, nextHint;
    };
    for (const Case& c : {Case{TutorialStep::SpeedUpgraded, 5, 13, 6},
                          Case{TutorialStep::SteeringUpgraded, 7, 15, 8}}) {
        showing(c.at, c.hint);
        EXPECT_FALSE(tutorial.StateOK());
        EXPECT_EQ(step(), c.next);
        EXPECT_TRUE(shown(c.nextHint)) << c.nextHint;
        EXPECT_EQ(hintsShown(), 1);
        // Both cases share one fixture, so the hint is put away to let the second case start with
        // none up, as the first did.
        tutorial.setTutorialHint(c.nextHint, false);
    }
}

TEST_F(MenuTutorialTest, OkElsewhereOnlyHidesTheHints) {
    showing(TutorialStep::PickCar, 3);
    EXPECT_FALSE(tutorial.StateOK());
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(hintsShown(), 0);
}

TEST_F(MenuTutorialTest, PlayInStepTwoEndsInStepFourWithHintThree) {
    showing(TutorialStep::PressPlay, 1);
    // One call swaps hint 1 for hint 3 and takes the step from 2 to 4.
    tutorial.garageEntered();
    EXPECT_EQ(step(), 4);
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(3));
}

// The mode screen takes the step on; the garage only puts the hint away.
TEST_F(MenuTutorialTest, TheFirstCarKeepsStepFour) {
    showing(TutorialStep::PickCar, 3);
    tutorial.firstCarChosen();
    EXPECT_EQ(hintsShown(), 0);
    EXPECT_EQ(step(), 4);
}

TEST_F(MenuTutorialTest, TheUpgradeViewTakesTenToElevenAndFifteenToTheEnd) {
    // Step 10 brings up hint 2. Opening the view moves to step 11, and upgradeTutorial() then
    // replaces hint 2 with hint 4.
    Tutorial(engine).enter(TutorialStep::OpenUpgrades);
    tutorial.UpgradeState();
    EXPECT_TRUE(shown(2));
    tutorial.upgradeViewOpened();
    EXPECT_EQ(step(), 11);
    tutorial.upgradeTutorial();
    EXPECT_TRUE(shown(4));
    EXPECT_FALSE(shown(2));

    showing(TutorialStep::ExitUpgrades, 8);
    tutorial.upgradeViewLeft();
    EXPECT_FALSE(shown(8));
    EXPECT_EQ(step(), 16);
}

TEST_F(MenuTutorialTest, TheGaragesButtonsOutsideTheirStepsChangeNothing) {
    // Step 13 belongs to none of the five handlers called here, so each has to leave both the step
    // and the hints alone.
    Tutorial(engine).enter(TutorialStep::UpgradeSteering);
    tutorial.garageEntered();
    tutorial.upgradeViewOpened();
    tutorial.upgradeViewLeft();
    tutorial.UpgradeState();
    tutorial.upgradeTutorial();
    EXPECT_EQ(step(), 13);
    EXPECT_EQ(hintsShown(), 0);
}

TEST_F(MenuTutorialTest, AHintOutsideTheListIsSkipped) {
    // -1 and 9 are the nearest indices on either side of the valid 0 to 8.
    for (int hint : {-1, kHints}) {
        tutorial.setTutorialHint(hint, true);
    }
    EXPECT_EQ(hintsShown(), 0);
}

}  // namespace
}  // namespace cs
