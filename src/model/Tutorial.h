#pragma once

#include "model/SaveRecord.h"

namespace cs {

// The steps of the guided tutorial, in the order a new player meets them. Each is named after
// what the player is being shown or has just done; the stored value is the step's number.
enum class TutorialStep : int {
    Welcome = 0,            // main hint 0 up, waiting for OK
    WelcomeDone = 1,        // OK pressed; main hint 1 comes next
    PressPlay = 2,          // main hint 1: press "Play"
    PlayPressed = 3,        // the same press moves on at once
    PickCar = 4,            // main hint 3 in the garage
    PickMode = 5,           // the mode hint
    PickLevel = 6,          // the level hint, then race hint 0 until the first throttle
    FindNitro = 7,          // race hint 1 once a nitro item is picked up
    ClaimPayout = 8,        // race hint 2 on the claim panel
    PressNext = 9,          // race hint 3 on the level-complete panel
    OpenUpgrades = 10,      // main hint 2: press "Upgrade"
    UpgradeSpeed = 11,      // main hint 4: buy a speed step
    SpeedUpgraded = 12,     // main hint 5
    UpgradeSteering = 13,   // main hint 6: buy a steering step
    SteeringUpgraded = 14,  // main hint 7
    ExitUpgrades = 15,      // main hint 8: leave the upgrade view
    Finished = 16,
};

// Where the player is in the tutorial. The step is absent before the main menu first opens.
class Tutorial : private SaveRecord {
  public:
    using SaveRecord::SaveRecord;

    bool started() const;
    // The stored number, which an edited save may hold outside the steps.
    int stepNumber() const;
    bool at(TutorialStep step) const { return stepNumber() == static_cast<int>(step); }
    void enter(TutorialStep step);
    // Adverts between screens wait for the end of the tutorial.
    bool finished() const { return stepNumber() >= static_cast<int>(TutorialStep::Finished); }
};

}  // namespace cs
