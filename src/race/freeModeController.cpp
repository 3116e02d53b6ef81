/*
 * Runs the free-drive loop. Scene start readies the chosen car and starts a countdown; when it
 * runs out, a gift box appears and time slows to a fifth until the announcement is confirmed. The
 * next countdown starts only when the reward panel is closed, so the loop waits for the player to
 * collect the box.
 */
#include "race/freeModeController.h"

#include <algorithm>
#include <optional>

#include "engine/OptionalRefs.h"
#include "model/ProgressStore.h"
#include "model/Settings.h"
#include "race/CarSetup.h"
#include "race/ClockText.h"
#include "race/DriveAdverts.h"
#include "race/Skyboxes.h"
#include "vehicle/ChaseCamera.h"

namespace cs {

namespace {

constexpr float kAnnouncedTimeScale = 0.2f;
constexpr int kDrawnEntries = 3;  // the first three entries of each table take part

// Picks a random entry among the first three, or fewer in a shorter table: five entries give a
// count of 3 and an index from 0 to 2. An empty table gives a default value, which for the
// countdown is 0 seconds.
template <class T>
T drawn(Engine& engine, const std::vector<T>& table) {
    const int count = std::min(kDrawnEntries, static_cast<int>(table.size()));
    if (count == 0) {
        return T{};
    }
    return table[static_cast<std::size_t>(engine.random().Range(0, count))];
}

}  // namespace

std::string giftCountdownText(float seconds) {
    return clockText(seconds);
}

bool freeModeController::adsEnabled() const {
    return Settings(engine()).adsEnabled();
}

void freeModeController::Awake() {
    // The scale outlives a scene: a restart from the pause panel arrives here with it still at 0.
    engine().time().setTimeScale(1);
    showStartBanners(engine());
    engine().app().setKeepScreenOn(true);
    engine().global<FreeModeStatics>().instance = this;
    activateCar();
    ChangeSkyboxes(engine(), skyboxes);
    startCountdown();
    ProgressStore store(engine());
    // A mode must be stored before `carControl` reads it, so a player without one starts with 0.
    if (!Settings(store).hasSteeringMode()) {
        Settings(store).setSteeringMode(0);
    }
    steering.carControl(engine());
}

void freeModeController::activateCar() {
    const std::optional<int> carIndex = chosenCarIndex(engine(), vehicals);
    // Without a car the scene still runs; `car` stays empty and the gift pointer gets null.
    if (!carIndex) {
        engine().log("free drive: no car in the scene");
        return;
    }
    GameObject& chosen = *vehicals[static_cast<std::size_t>(*carIndex)];
    chosen.SetActive(true);
    car = &chosen;
    const CarTuning tuning = storedTuning(engine(), *carIndex);
    if (tuneCar(chosen, tuning)) {
        engine().log("free drive: engine torque " + std::to_string(tuning.engineTorque));
    }
    followWithCamera(engine().scenes().findObjectOfType<ChaseCamera>(), chosen);
}

void freeModeController::startCountdown() {
    timer = drawn(engine(), giftApearTime);
    countTimer = true;
}

void freeModeController::Update() {
    if (countTimer) {
        timer -= engine().time().deltaTime();
        setText(TimerText, giftCountdownText(timer));
    }
    // The test is strictly below zero and `spawnGift` puts the timer back to 0 with counting off,
    // so each countdown spawns once. A timer at 0.01 after a 0.02 second frame is -0.01 and
    // spawns.
    if (timer < 0.0f) {
        spawnGift();
    }
    giftPointer.follow(car.get(), gift.get());
}

void freeModeController::spawnGift() {
    const int count = std::min(kDrawnEntries, static_cast<int>(giftPos.size()));
    const int place = engine().random().Range(0, count);
    // Place and facing are drawn separately, so the box may stand at one spot turned as another.
    const int turn = engine().random().Range(0, count);
    timer = 0.0f;
    countTimer = false;
    setText(TimerText, giftCountdownText(0.0f));
    if (giftBox && count > 0) {
        const Transform& at = giftPos[static_cast<std::size_t>(place)]->transform();
        const Transform& facing = giftPos[static_cast<std::size_t>(turn)]->transform();
        GameObject& box = engine().Instantiate(*giftBox, at.position(), facing.rotation());
        box.SetActive(true);
        gift = &box;
    }
    engine().time().setTimeScale(kAnnouncedTimeScale);
    setActive(girlPanel, true);
}

void freeModeController::girlOk() {
    setActive(girlPanel, false);
    engine().time().setTimeScale(1);
}

// Both `GiftReward` and `RewardOK` call this; the second call finds no box and only hides the
// pointer again. Clearing `gift` is also what lets `GiftReward` ignore a repeated contact.
void freeModeController::destroyGift() {
    if (GameObject* box = gift.get()) {
        engine().Destroy(*box);
    }
    gift = nullptr;
    giftPointer.hide();
}

}  // namespace cs
