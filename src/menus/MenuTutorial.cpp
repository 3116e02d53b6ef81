/*
 * Moves the tutorial from step to step and toggles the hint that belongs to each. Handlers test
 * the current step before acting on it, so a button can call its handler at any point of the game.
 * Each call reads the step afresh, which lets a step entered by one moveOn be picked up by the
 * next test in the same press.
 */
#include "menus/MenuTutorial.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/Tutorial.h"
#include "services/GameServiceCalls.h"

namespace cs {

void MenuTutorial::setTutorialHint(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(TutStates.size())) {
        setActive(TutStates[static_cast<std::size_t>(index)], shown);
    }
}

bool MenuTutorial::moveOn(TutorialStep from, int hint, bool hintShown, TutorialStep to) {
    Tutorial tutorial(engine_);
    // A repeated press finds the step already moved on and returns here, leaving the hint
    // untouched.
    if (!tutorial.at(from)) {
        return false;
    }
    setTutorialHint(hint, hintShown);
    tutorial.enter(to);
    return true;
}

void MenuTutorial::TutState() {
    Tutorial tutorial(engine_);
    if (!tutorial.started()) {
        setTutorialHint(0, true);
        tutorial.enter(TutorialStep::Welcome);
    }
    // Does nothing in the call that has just entered Welcome; it takes effect on a later call,
    // once StateOK has moved the step to WelcomeDone.
    moveOn(TutorialStep::WelcomeDone, 1, true, TutorialStep::PressPlay);
}

void MenuTutorial::UpgradeState() {
    if (Tutorial(engine_).at(TutorialStep::OpenUpgrades)) {
        setTutorialHint(2, true);
    }
}

void MenuTutorial::upgradeTutorial() {
    if (Tutorial(engine_).at(TutorialStep::UpgradeSpeed)) {
        setTutorialHint(4, true);
    }
}

// The tests run one after another, so one press takes 12 to 13 and shows hint 6, and 14 to 15
// and shows hint 8.
bool MenuTutorial::StateOK() {
    engine_.time().setTimeScale(1);
    // Hides all hints whatever the step, so the tests below need only show the one that comes
    // next.
    for (const Ref<GameObject>& hint : TutStates) {
        setActive(hint, false);
    }
    const bool welcomeClosed = moveOn(TutorialStep::Welcome, 0, false, TutorialStep::WelcomeDone);
    moveOn(TutorialStep::SpeedUpgraded, 5, false, TutorialStep::UpgradeSteering);
    if (Tutorial(engine_).at(TutorialStep::UpgradeSteering)) {
        setTutorialHint(6, true);
    }
    moveOn(TutorialStep::SteeringUpgraded, 7, false, TutorialStep::ExitUpgrades);
    if (Tutorial(engine_).at(TutorialStep::ExitUpgrades)) {
        setTutorialHint(8, true);
    }
    return welcomeClosed;
}

// Hint 1 gives way to hint 3 on the same press.
void MenuTutorial::garageEntered() {
    moveOn(TutorialStep::PressPlay, 1, false, TutorialStep::PlayPressed);
    moveOn(TutorialStep::PlayPressed, 3, true, TutorialStep::PickCar);
}

// The step stays; the mode screen moves it on.
void MenuTutorial::firstCarChosen() {
    if (Tutorial(engine_).at(TutorialStep::PickCar)) {
        setTutorialHint(3, false);
    }
}

void MenuTutorial::upgradeViewOpened() {
    moveOn(TutorialStep::OpenUpgrades, 2, false, TutorialStep::UpgradeSpeed);
}

void MenuTutorial::upgradeViewLeft() {
    // The unlock hangs on the move itself, so leaving the upgrade view at any other step does not
    // ask for it.
    if (moveOn(TutorialStep::ExitUpgrades, 8, false, TutorialStep::Finished)) {
        withGames(engine_, [](GPGManager& games) { games.UnlockAchievment01(); });
    }
}

}  // namespace cs
