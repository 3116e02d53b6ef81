/*
 * Puts the car back on the road when it lies tipped over or stands stuck under throttle. While
 * racing, Update times both conditions and notes the last place along the line where the car was
 * properly on the road. Once either timer is full, request starts a fade, and fadeStep then has
 * the frames to itself until it ends. The car is moved once, halfway through, when the screen is
 * covered most.
 */
#include "race/CarRecovery.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "race/Cameras.h"
#include "race/CarReset.h"
#include "race/GamePlayController.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

// The height of the car's up vector, 1 when upright and 0 on its side: below 0.5 it leans more
// than 60 degrees.
constexpr float kTippedUp = 0.5f;       // the car's up this far from the sky: on its side
constexpr float kTippedBelowMs = 5.0f;  // and not flying through a stunt
constexpr float kStuckBelowMs = 1.0f;
constexpr float kThrottleHeld = 0.5f;
constexpr float kFadeColour = 0.02f;

}  // namespace

bool CarRecovery::racing() const {
    Engine& game = engine();
    const GamePlayController* race = GamePlayController::instance(game);
    return race != nullptr && !race->isWin && !race->isFailed && game.time().timeScale() > 0 &&
           game.scenes().findObjectOfType<SceneCameraRotator>() == nullptr;
}

const LineGeometry* CarRecovery::line() {
    const GamePlayController* race = GamePlayController::instance(engine());
    return race != nullptr ? race->setup.drivingLine() : nullptr;
}

void CarRecovery::Update() {
    const float dt = engine().time().deltaTime();
    if (recovering()) {
        fadeStep(dt);
        return;
    }
    const RaycastCar* car = gameObject().GetComponent<RaycastCar>();
    if (car == nullptr || !racing() || line() == nullptr) {
        // Both timers start afresh after a pause, the intro or the end of a race, so time from
        // before never counts.
        tipped_ = stuck_ = 0;
        return;
    }
    watch(*car, dt);
    if (tipped_ >= kTippedSeconds || stuck_ >= kStuckSeconds) {
        request();
    }
}

void CarRecovery::watch(const RaycastCar& car, float dt) {
    const float speed = std::abs(car.speedKmh()) / 3.6f;
    const float up = transform().rotation().rotate({0, 1, 0}).y;
    // One frame outside the condition sets a timer back to 0, so only an unbroken spell reaches
    // the limit.
    tipped_ = up < kTippedUp && speed < kTippedBelowMs ? tipped_ + dt : 0.0f;
    stuck_ = car.throttleInput > kThrottleHeld && speed < kStuckBelowMs ? stuck_ + dt : 0.0f;
    // Needs a line; Update has checked for one before calling.
    const LineProjection at = line()->project(transform().position());
    // Two wheels down, within the road's width and not tipped: a car in the air or beside the road
    // leaves the last good place as it was.
    if (car.wheelsOnGround() >= 2 && std::abs(at.offset) <= at.halfWidth && up >= kTippedUp) {
        leftRoadAt_ = at.along;
    }
}

void CarRecovery::request() {
    if (recovering() || line() == nullptr) {
        return;
    }
    fadeTime_ = 0;
    placed_ = false;
    // Cleared so that the spell that led here cannot start a second recovery when this one ends.
    tipped_ = stuck_ = 0;
    showFade(0);
}

void CarRecovery::fadeStep(float dt) {
    fadeTime_ += dt;
    // placed_ keeps the move to one frame, however many follow in the second half of the fade.
    if (!placed_ && fadeTime_ >= kFadeSeconds) {
        putCarBackOnRoad(gameObject(), *line(), leftRoadAt_);
        placed_ = true;
        ++recoveries_;
    }
    if (fadeTime_ >= 2 * kFadeSeconds) {
        fadeTime_ = -1;
        setActive(fade, false);
        return;
    }
    // Rises from 0 to 1 at kFadeSeconds and falls back to 0 at twice that; at half of kFadeSeconds
    // it is 0.5.
    showFade(1.0f - std::abs(fadeTime_ - kFadeSeconds) / kFadeSeconds);
}

void CarRecovery::showFade(float opacity) {
    if (!fade) {
        fade = engine().scenes().findIncludingInactive("RecoveryFade");
    }
    GameObject* veil = fade.get();
    if (veil == nullptr) {
        return;
    }
    // fadeStep switches the veil off after each recovery, so it has to be switched on again here.
    veil->SetActive(true);
    if (auto* image = veil->GetComponent<Image>()) {
        image->color = Color{kFadeColour, kFadeColour, kFadeColour * 2, std::max(opacity, 0.01f)};
    }
}

}  // namespace cs
