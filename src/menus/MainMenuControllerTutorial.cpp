// The main menu's steps of the guided tutorial ("TutStates"). A hint shows only when its step is
// entered, or on a later start for steps absent, 1 and 10; one lost by leaving the scene stays
// lost.
#include "menus/MainMenuController.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/RaceServices.h"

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
    if (!store.Contains(keys::TutStates)) {
        setTutorialHint(0, true);
        store.WriteInt(keys::TutStates, 0);
    }
    if (store.ReadInt(keys::TutStates) == 1) {
        setTutorialHint(1, true);
        store.WriteInt(keys::TutStates, 2);
    }
}

void MainMenuController::UpgradeState() {
    if (ProgressStore(engine()).ReadInt(keys::TutStates) == 10) {
        setTutorialHint(2, true);
    }
}

void MainMenuController::upgradeTutorial() {
    if (ProgressStore(engine()).ReadInt(keys::TutStates) == 11) {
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
    if (store.ReadInt(keys::TutStates) == 0) {
        store.WriteInt(keys::TutStates, 1);
        Invoke("TutState", kNextHintDelay, [this] { TutState(); });
    }
    if (store.ReadInt(keys::TutStates) == 12) {
        setTutorialHint(5, false);
        store.WriteInt(keys::TutStates, 13);
    }
    if (store.ReadInt(keys::TutStates) == 13) {
        setTutorialHint(6, true);
    }
    if (store.ReadInt(keys::TutStates) == 14) {
        setTutorialHint(7, false);
        store.WriteInt(keys::TutStates, 15);
    }
    if (store.ReadInt(keys::TutStates) == 15) {
        setTutorialHint(8, true);
    }
}

}  // namespace cs
