#include "race/RaceRecorder.h"

#include "engine/Engine.h"
#include "engine/replay/EndPose.h"
#include "engine/replay/GhostFile.h"
#include "model/CarUpgrades.h"
#include "model/Garage.h"
#include "model/LevelProgress.h"
#include "race/CarRecovery.h"
#include "race/GamePlayController.h"
#include "race/LevelFileHashes.h"
#include "race/RaceRecords.h"
#include "race/RaceRules.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

constexpr float kMsPerKmh = 1.0f / 3.6f;

// The car's inputs in the steps a replay keeps.
ControlSteps stepsOf(const RaycastCar& car, bool nitro, bool reset) {
    DriveControls controls;
    controls.throttle = car.throttleInput > 0 ? car.throttleInput : 0.0f;
    controls.brake = car.throttleInput < 0 ? -car.throttleInput : 0.0f;
    controls.steer = car.steerInput;
    controls.nitro = nitro;
    controls.reset = reset;
    return toSteps(controls);
}

}  // namespace

// The first frame's physics reads the inputs as the scene was built; every later frame's those
// left by the frame before it, read here after all of its updates.
void RaceRecorder::Start() {
    GameObject* player = engine().scenes().findWithTag("Player");
    car_ = player != nullptr ? player->GetComponent<RaycastCar>() : nullptr;
    recovery_ = player != nullptr ? player->GetComponent<CarRecovery>() : nullptr;
    touch_ = engine().scenes().findObjectOfType<CarTouchInput>();
    done_ = !car_;
    frames_.reserve(kMostFrames);
    exact_.reserve(kMostFrames);
    if (car_) {
        ghost_.start(engine(), car_->gameObject());
    }
    record();
}

void RaceRecorder::LateUpdate() {
    if (done_) {
        return;
    }
    const GamePlayController* race = GamePlayController::instance(engine());
    if (race != nullptr && race->isWin) {
        finish();
    } else if ((race != nullptr && race->isFailed) || engine().time().timeScale() != 1.0f) {
        // A crash, a pause or slow motion: `drive` has none of them, so such a run would not
        // play again the same, and is not recorded.
        done_ = true;
    } else {
        record();
    }
}

// A button pressed or let go between frames (a click, a script's press) counts from the frame
// after, as `drive` takes it: before the frame's physics, its last recorded frame is amended.
void RaceRecorder::FixedUpdate() {
    if (done_ || frames_.empty()) {
        return;
    }
    ControlSteps& last = frames_.back();
    last.nitro = touch_ && touch_->boostPressed();
    const int requests = recovery_ ? recovery_->driverRequests() : 0;
    if (requests != requestsSeen_) {
        last.reset = true;
        requestsSeen_ = requests;
    }
}

void RaceRecorder::record() {
    if (!car_ || frames_.size() >= kMostFrames) {
        done_ = true;
        return;
    }
    const int requests = recovery_ ? recovery_->driverRequests() : 0;
    const bool nitro = touch_ && touch_->boostPressed();
    frames_.push_back(stepsOf(*car_, nitro, requests != requestsSeen_));
    exact_.push_back({car_->throttleInput, car_->steerInput});
    requestsSeen_ = requests;
    if (const GamePlayController* race = GamePlayController::instance(engine())) {
        ghost_.sample(race->timer);
    }
}

GhostTrack RaceRecorder::ghostOf(const Replay& replay) {
    GhostTrack ghost = ghost_.finish(replay.result.time);
    ghost.impossible = replay.impossible;
    ghost.level = replay.level;
    ghost.car = replay.car;
    ghost.levelHash = engine().global<LevelFileHashes>().of(
        replay.impossible ? LevelSet::Impossible : LevelSet::Gt, replay.level - 1);
    return ghost;
}

void RaceRecorder::finish() {
    done_ = true;
    const GamePlayController& race = *GamePlayController::instance(engine());
    const bool impossible = engine().scenes().activeSceneName() == "ImpossibleStunts";
    Replay replay;
    replay.impossible = impossible;
    replay.level =
        LevelProgress(engine(), impossible ? LevelSet::Impossible : LevelSet::Gt).selected() + 1;
    replay.car = Garage(engine()).chosenCar();
    const CarUpgrades upgrades(engine());
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        replay.tuning[i] = upgrades.tuning(kStats[i], replay.car);
    }
    const Transform& pose = car_->transform();
    replay.result.finished = true;
    replay.result.time = race.timer;
    replay.result.stars = starsForTime(race.timer);
    replay.result.resets = recovery_ ? recovery_->recoveries() : 0;
    replay.result.endPose =
        endPoseHash(pose.position(), pose.forward(), pose.rotation().rotate({0, 1, 0}),
                    car_->speedKmh() * kMsPerKmh);
    replay.frames = std::move(frames_);
    replay.exact = std::move(exact_);
    dropExactInputsOnSteps(replay);
    RaceRecords(engine()).offer(replay, engine().localNow().text(), encodeGhost(ghostOf(replay)));
    finished_ = std::move(replay);
}

}  // namespace cs
