#include "menus/MenuTutorial.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/ProgressStore.h"
#include "model/Tutorial.h"
#include "services/GameServiceCalls.h"

namespace cs {

void MenuTutorial::setTutorialHint(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(TutStates.size())) {
        setActive(TutStates[static_cast<std::size_t>(index)], shown);
    }
}

void MenuTutorial::TutState() {
    ProgressStore store(engine_);
    if (!Tutorial(store).started()) {
        setTutorialHint(0, true);
        Tutorial(store).enter(TutorialStep::Welcome);
    }
    if (Tutorial(store).at(TutorialStep::WelcomeDone)) {
        setTutorialHint(1, true);
        Tutorial(store).enter(TutorialStep::PressPlay);
    }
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
    for (const Ref<GameObject>& hint : TutStates) {
        setActive(hint, false);
    }
    ProgressStore store(engine_);
    const bool welcomeClosed = Tutorial(store).at(TutorialStep::Welcome);
    if (welcomeClosed) {
        Tutorial(store).enter(TutorialStep::WelcomeDone);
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
    return welcomeClosed;
}

// Hint 1 gives way to hint 3 on the same press.
void MenuTutorial::garageEntered() {
    ProgressStore store(engine_);
    if (Tutorial(store).at(TutorialStep::PressPlay)) {
        setTutorialHint(1, false);
        Tutorial(store).enter(TutorialStep::PlayPressed);
    }
    if (Tutorial(store).at(TutorialStep::PlayPressed)) {
        setTutorialHint(3, true);
        Tutorial(store).enter(TutorialStep::PickCar);
    }
}

// The step stays; the mode screen moves it on.
void MenuTutorial::firstCarChosen() {
    if (Tutorial(engine_).at(TutorialStep::PickCar)) {
        setTutorialHint(3, false);
    }
}

void MenuTutorial::upgradeViewOpened() {
    ProgressStore store(engine_);
    if (Tutorial(store).at(TutorialStep::OpenUpgrades)) {
        setTutorialHint(2, false);
        Tutorial(store).enter(TutorialStep::UpgradeSpeed);
    }
}

void MenuTutorial::upgradeViewLeft() {
    ProgressStore store(engine_);
    if (Tutorial(store).at(TutorialStep::ExitUpgrades)) {
        setTutorialHint(8, false);
        Tutorial(store).enter(TutorialStep::Finished);
        withGames(engine_, [](GPGManager& games) { games.UnlockAchievment01(); });
    }
}

}  // namespace cs
