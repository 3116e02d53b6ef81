// The main menu's steps of the guided tutorial ("TutStates"). A hint shows only when its step is
// entered, or on a later start for steps absent, 1 and 10; one lost by leaving the scene stays
// lost.
#include "engine/OptionalRefs.h"
#include "menus/MainMenuController.h"
#include "model/ProgressStore.h"
#include "model/Tutorial.h"

namespace cs {

namespace {

constexpr float kNextHintDelay = 0.05f;

}  // namespace

void MainMenuController::setTutorialHint(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(TutStates.size())) {
        setActive(TutStates[static_cast<std::size_t>(index)], shown);
    }
}

void MainMenuController::TutState() {
    ProgressStore store(engine());
    if (!Tutorial(store).started()) {
        setTutorialHint(0, true);
        Tutorial(store).enter(TutorialStep::Welcome);
    }
    if (Tutorial(store).at(TutorialStep::WelcomeDone)) {
        setTutorialHint(1, true);
        Tutorial(store).enter(TutorialStep::PressPlay);
    }
}

void MainMenuController::UpgradeState() {
    if (Tutorial(engine()).at(TutorialStep::OpenUpgrades)) {
        setTutorialHint(2, true);
    }
}

void MainMenuController::upgradeTutorial() {
    if (Tutorial(engine()).at(TutorialStep::UpgradeSpeed)) {
        setTutorialHint(4, true);
    }
}

// The OK of a hint. The tests run one after another, so one press takes 12 to 13 and shows
// hint 6, and 14 to 15 and shows hint 8.
void MainMenuController::StateOK() {
    engine().time().setTimeScale(1);
    for (const Ref<GameObject>& hint : TutStates) {
        setActive(hint, false);
    }
    ProgressStore store(engine());
    if (Tutorial(store).at(TutorialStep::Welcome)) {
        Tutorial(store).enter(TutorialStep::WelcomeDone);
        Invoke("TutState", kNextHintDelay, [this] { TutState(); });
    }
    if (Tutorial(store).at(TutorialStep::SpeedUpgraded)) {
        setTutorialHint(5, false);
        Tutorial(store).enter(TutorialStep::UpgradeSteering);
    }
    if (Tutorial(store).at(TutorialStep::UpgradeSteering)) {
        setTutorialHint(6, true);
    }
    if (Tutorial(store).at(TutorialStep::SteeringUpgraded)) {
        setTutorialHint(7, false);
        Tutorial(store).enter(TutorialStep::ExitUpgrades);
    }
    if (Tutorial(store).at(TutorialStep::ExitUpgrades)) {
        setTutorialHint(8, true);
    }
}

}  // namespace cs
