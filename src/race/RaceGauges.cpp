/*
 * Every frame the tagged car and the race controller are read and the HUD is brought up to date
 * from them; if either is missing, the gauges stay as they were. Texts, colours and warnings are
 * touched only when what they show changes, which the shown* fields and activeSelf() decide.
 * Progress and the wrong-way warning also need a driving line, while speed, clock, targets and the
 * checkpoint flash do not.
 */
#include "race/RaceGauges.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "race/ClockText.h"
#include "race/GamePlayController.h"
#include "race/playercontroller.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

constexpr Color kTargetInReach{1.0f, 0.85f, 0.25f, 1};
constexpr Color kTargetOther{0.75f, 0.78f, 0.85f, 1};
constexpr Color kTargetMissed{0.45f, 0.45f, 0.5f, 1};
constexpr float kMovingKmh = 7.0f;

// The best star count still in reach at `raceSeconds`: 3, 2 or 1.
int targetInReach(float raceSeconds) {
    // The limits are strict and must rise: 49.9 s gives 3, exactly 50 s gives 2, and 90 s or more
    // falls through to 1.
    for (std::size_t i = 0; i < kStarTimes.size(); ++i) {
        if (raceSeconds < kStarTimes[i]) {
            return 3 - static_cast<int>(i);
        }
    }
    return 1;
}

}  // namespace

const LineGeometry* RaceGauges::line() {
    const GamePlayController* race = GamePlayController::instance(engine());
    return race != nullptr ? race->setup.drivingLine() : nullptr;
}

void RaceGauges::Update() {
    Engine& game = engine();
    const GameObject* car = game.scenes().findWithTag("Player");
    const RaycastCar* raycast = car ? car->GetComponent<RaycastCar>() : nullptr;
    const GamePlayController* race = GamePlayController::instance(game);
    if (raycast == nullptr || race == nullptr) {
        return;
    }
    const float kmh = raycast->speedKmh();
    showSpeed(kmh);
    showTargets(race->timer);
    if (const LineGeometry* road = line()) {
        const LineProjection at = road->project(car->transform().position());
        // A line of no length shows an empty bar instead of dividing by zero.
        if (Image* bar = progress.get()) {
            bar->setFillAmount(road->length() > 0 ? at.along / road->length() : 0.0f);
        }
        // Two yaws can differ by more than half a turn, so the difference is wrapped before its
        // size is tested: 170 and -170 are 340 apart as numbers but only 20 degrees as directions.
        const float heading =
            wrapDegrees(yawDegrees(car->transform().forward()) - yawDegrees(at.direction));
        watchDirection(heading, kmh, game.time().deltaTime());
    }
    watchCheckpoints(*car, game.time().deltaTime());
}

void RaceGauges::showSpeed(float kmh) {
    // The sign is dropped, so reversing shows a positive speed. shownKmh_ starts at -1, which no
    // rounded speed equals, so the first frame writes the text.
    const int shown = static_cast<int>(std::lround(std::abs(kmh)));
    if (shown == shownKmh_) {
        return;
    }
    shownKmh_ = shown;
    char text[16];
    std::snprintf(text, sizeof text, "%d km/h", shown);
    setText(speed, text);
}

void RaceGauges::showTargets(float raceSeconds) {
    const int seconds = static_cast<int>(std::lround(raceSeconds));
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        setText(clock, clockText(raceSeconds));
    }
    const int inReach = targetInReach(raceSeconds);
    if (inReach == shownTarget_) {
        return;
    }
    shownTarget_ = inReach;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Index 0 is the three-star target. With 2 still in reach, three stars turns to missed,
        // two is marked and one keeps the plain colour.
        const int stars = 3 - static_cast<int>(i);
        if (Text* target = targets[i].get()) {
            target->color = stars == inReach  ? kTargetInReach
                            : stars > inReach ? kTargetMissed
                                              : kTargetOther;
        }
    }
}

void RaceGauges::watchDirection(float headingDegrees, float kmh, float dt) {
    const bool wrong = std::abs(headingDegrees) > kWrongWayDegrees && std::abs(kmh) > kMovingKmh;
    // One frame facing the right way, or at 7 km/h or less, starts the count again, so the warning
    // needs a full unbroken second and goes away at once.
    wrongFor_ = wrong ? wrongFor_ + dt : 0.0f;
    const bool show = wrongFor_ >= kWrongWaySeconds;
    if (GameObject* warning = wrongWay.get(); warning && warning->activeSelf() != show) {
        warning->SetActive(show);
    }
}

void RaceGauges::watchCheckpoints(const GameObject& car, float dt) {
    const auto* contacts = car.GetComponent<playercontroller>();
    const GameObject* passed = contacts ? contacts->checkPosition.get() : nullptr;
    // The old checkpoint is kept only to compare addresses and is not read through. A different
    // one starts the 1.5 s flash, the same one again does not, and having none ends it.
    if (passed != lastCheckpoint_) {
        lastCheckpoint_ = passed;
        flashLeft_ = passed != nullptr ? kFlashSeconds : 0.0f;
    }
    flashLeft_ = std::max(0.0f, flashLeft_ - dt);
    const bool show = flashLeft_ > 0;
    if (GameObject* flash = checkpointFlash.get(); flash && flash->activeSelf() != show) {
        flash->SetActive(show);
    }
}

}  // namespace cs
