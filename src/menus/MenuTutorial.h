#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "model/Tutorial.h"

namespace cs {

// The main menu's hints of the guided tutorial and the steps ("TutStates") taken on the menu and
// in the garage. A hint shows only when its step is entered, or on a later start for steps
// absent, 1 and 10; one lost by leaving the scene stays lost.
class MenuTutorial {
  public:
    explicit MenuTutorial(Engine& engine) : engine_(engine) {}

    std::vector<Ref<GameObject>> TutStates;  // set in the scene: hints 0 to 8

    // Shows or hides hint `index`; one outside the hints is skipped.
    void setTutorialHint(int index, bool shown);

    // The checks made a moment after every start, and after the upgrade view opens.
    void TutState();
    void UpgradeState();
    void upgradeTutorial();
    // The OK of a hint. True when it closed the welcome, after which TutState is due.
    bool StateOK();

    // The steps of the garage's buttons.
    void garageEntered();      // "Play"
    void firstCarChosen();     // the forward button with car 0
    void upgradeViewOpened();  // "Upgrade"
    void upgradeViewLeft();    // "UpgradeExit"

  private:
    // From step `from` to step `to`, showing or hiding hint `hint`; false in any other step.
    bool moveOn(TutorialStep from, int hint, bool hintShown, TutorialStep to);

    Engine& engine_;
};

}  // namespace cs
