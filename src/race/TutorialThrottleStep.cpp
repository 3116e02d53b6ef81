#include "race/TutorialThrottleStep.h"

#include "engine/Engine.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/GamePlayController.h"
#include "race/RaceServices.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

constexpr float kThrottleThreshold = 0.1f;
constexpr int kThrottleStep = 6;

}  // namespace

void TutorialThrottleStep::Update() {
    const auto* controller = gameObject().GetComponentInChildren<VehicleController>();
    GamePlayController* race = GamePlayController::instance(engine());
    if (controller == nullptr || race == nullptr ||
        controller->throttleInput < kThrottleThreshold) {
        return;
    }
    ProgressStore store(engine());
    if (store.ReadInt(keys::TutStates) != kThrottleStep) {
        return;
    }
    if (!race->tutStates.empty()) {
        setActive(race->tutStates[0], false);
    }
    store.WriteInt(keys::TutStates, kThrottleStep + 1);
    engine().time().setTimeScale(1);
}

}  // namespace cs
