/*
 * Checks the throttle every frame and, once it reaches 0.1 at the right tutorial step, moves the
 * tutorial on and restores normal time.
 */
#include "race/TutorialThrottleStep.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/ProgressStore.h"
#include "model/Tutorial.h"
#include "race/GamePlayController.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

constexpr float kThrottleThreshold = 0.1f;
constexpr TutorialStep kThrottleStep = TutorialStep::PickLevel;

}  // namespace

void TutorialThrottleStep::Update() {
    const auto* controller = gameObject().GetComponentInChildren<VehicleController>();
    GamePlayController* race = GamePlayController::instance(engine());
    // The input is tested first, so the progress store is opened only while the throttle is
    // pressed.
    if (controller == nullptr || race == nullptr ||
        controller->throttleInput < kThrottleThreshold) {
        return;
    }
    ProgressStore store(engine());
    if (!Tutorial(store).at(kThrottleStep)) {
        return;
    }
    if (!race->tutStates.empty()) {
        setActive(race->tutStates[0], false);
    }
    // Moving the step on makes the check above stop later presses.
    Tutorial(store).enter(TutorialStep::FindNitro);
    engine().time().setTimeScale(1);
}

}  // namespace cs
