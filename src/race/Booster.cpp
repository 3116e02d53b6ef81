/*
 * Switches the player's car between its normal and its boosted tuning as the nitro button goes
 * down and up. A press raises torque and top speed and sets the flags that Update acts on:
 * IsFillAmount drains the bar, except in free mode, and iscameraMove pulls the chase camera back.
 * Release reads the normal tuning from the saved upgrades again, so nothing has to be remembered
 * from before the press. An empty bar goes through that same release and then switches the button
 * off.
 */
#include "race/Booster.h"
#include "model/CarUpgrades.h"
#include "model/Garage.h"
#include "model/Tutorial.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/ProgressStore.h"
#include "race/GamePlayController.h"
#include "race/playercontroller.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

constexpr float kBoostTorque = 25000.0f;
// A share of the bar, not of what is left in it: from a fill of 1 the bar lasts 1 / 0.17, or about
// 5.9 seconds of holding.
constexpr float kDrainPerSecond = 0.17f;
constexpr float kPullBack = 5.0f;
constexpr float kPullStep = 0.11f;
constexpr float kReturnStep = 0.07f;

// Passing true includes inactive children in the search, so the controller is found even while its
// object is switched off.
VehicleController* controllerOf(const Ref<GameObject>& car) {
    return car ? car->GetComponentInChildren<VehicleController>(true) : nullptr;
}

CarTouchInput* touchOf(const Ref<GameObject>& racer) {
    return racer ? racer->GetComponentInChildren<CarTouchInput>(true) : nullptr;
}

}  // namespace

void Booster::Awake() {
    engine().global<BoosterStatics>().instance = this;
}

void Booster::Start() {
    playerCar = engine().scenes().findWithTag("Player");
    // inFreeMode compares this stored name, so it has to be set before Update first asks.
    engine().global<PlayerStatics>().activeScene = engine().scenes().activeSceneName();
    is_Accelarator = true;
    iscameraMove = false;
    nosPartical = engine().scenes().findIncludingInactive("NosPartical");
    setActive(nosPartical, false);
    const VehicleController* car = controllerOf(playerCar);
    float& cameraPos1 = engine().global<BoosterStatics>().cameraPos1;
    // The resting distance comes from the car's own setting, not from where the camera happens to
    // be. Without a car it is 0, and the pulled-back limit 5.
    cameraPos1 = car != nullptr ? car->chaseDistance : 0.0f;
    cameraPos2 = cameraPos1 + kPullBack;
}

bool Booster::inFreeMode() const {
    return engine().global<PlayerStatics>().activeScene == "FreeMode";
}

int Booster::carIndex() const {
    return Garage(engine()).storedChoice();
}

void Booster::press() {
    if (CarTouchInput* touch = touchOf(racer)) {
        touch->pressBoost();
    }
    if (auto* source = gameObject().GetComponent<AudioSource>()) {
        source->Play();
    }
    setActive(nosPartical, true);
    ProgressStore store(engine());
    // The tutorial's boost step needs the race it belongs to; free drive changes nothing.
    GamePlayController* race = GamePlayController::instance(engine());
    if (Tutorial(store).at(TutorialStep::FindNitro) && race != nullptr) {
        if (race->tutStates.size() > 1) {
            setActive(race->tutStates[1], false);
        }
        // Finishing the step hides its hint, brings time back to normal speed and moves the
        // tutorial on, so later presses no longer match FindNitro and skip this block.
        engine().time().setTimeScale(1);
        Tutorial(store).enter(TutorialStep::ClaimPayout);
    }
    // The button can be pressed in the frame it appears, before its Start found the car.
    if (!playerCar) {
        playerCar = engine().scenes().findWithTag("Player");
    }
    const int n = carIndex();
    VehicleController* car = controllerOf(playerCar);
    if (n >= 0 && n < kCarCount && car != nullptr) {
        // Torque and the camera move are set once per hold; switchMethodeUp sets the flag again
        // for the next press. The top speed below is written on every press.
        if (is_Accelarator) {
            car->engineTorque = kBoostTorque;
            is_Accelarator = false;
            iscameraMove = true;
        }
        car->topSpeed = static_cast<float>(CarUpgrades(store).tuning(Stat::Nitro, n));
    }
    // Free mode shows no bar and Update never drains it there, so a boost lasts until the button
    // is released.
    if (!inFreeMode()) {
        if (fillBg) {
            fillBg->gameObject().SetActive(true);
        }
    }
    IsFillAmount = true;
}

void Booster::switchMethodeUp() {
    if (auto* source = gameObject().GetComponent<AudioSource>()) {
        source->Stop();
    }
    if (CarTouchInput* touch = touchOf(racer)) {
        touch->releaseBoost();
        touch->clearPressed();
    }
    setActive(nosPartical, false);
    IsFillAmount = false;
    const int n = carIndex();
    VehicleController* car = controllerOf(playerCar);
    if (n >= 0 && n < kCarCount && car != nullptr) {
        ProgressStore store(engine());
        const CarUpgrades upgrades(store);
        car->topSpeed = static_cast<float>(upgrades.tuning(Stat::Speed, n));
        car->engineTorque = static_cast<float>(upgrades.tuning(Stat::Accel, n));
        is_Accelarator = true;
        iscameraMove = false;
    }
}

void Booster::Update() {
    if (!inFreeMode() && IsFillAmount) {
        drain();
    }
    moveCamera();
}

void Booster::drain() {
    if (!fillNos) {
        return;
    }
    fillNos->setFillAmount(fillNos->fillAmount() - kDrainPerSecond * engine().time().deltaTime());
    if (fillNos->fillAmount() > 0.0f) {
        return;
    }
    // Released while the button is still active, so the car has its normal tuning back before
    // Update stops running. The cleared IsFillAmount also tells Autopilot that its hold is over.
    switchMethodeUp();
    if (fillBg) {
        fillBg->gameObject().SetActive(false);
    }
    setActive(nosPartical, false);
    IsFillAmount = false;
    iscameraMove = false;
    gameObject().SetActive(false);
}

void Booster::moveCamera() {
    if (!camera_) {
        camera_ = engine().scenes().findObjectOfType<ChaseCamera>();
    }
    ChaseCamera* camera = camera_.get();
    if (camera == nullptr) {
        return;
    }
    const float cameraPos1 = engine().global<BoosterStatics>().cameraPos1;
    // The steps are per frame and may pass the limit by less than one step. From rest, 46 frames
    // of 0.11 add 5.06, just over the 5 of kPullBack, and the camera then stays there until the
    // flag drops.
    if (iscameraMove && camera->distance <= cameraPos2) {
        camera->distance += kPullStep;
    } else if (!iscameraMove && camera->distance > cameraPos1) {
        camera->distance -= kReturnStep;
    }
}

}  // namespace cs
