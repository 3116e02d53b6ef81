/*
 * Drives one level from outside, a frame at a time. start() builds a session whose save stays in
 * memory and starts the level in it; read() and step() then take turns until runIsOver() says
 * stop, and result() turns the last reading into the outcome. The car, its recovery and the
 * readout all point into the session's engine, so they are usable only while session_ lives.
 */
#include "app/host/DrivenRun.h"

#include <cstdio>
#include <ostream>
#include <string_view>

#include "app/host/DriveLevels.h"
#include "app/host/DriveRun.h"
#include "app/host/GameSession.h"
#include "engine/replay/EndPose.h"
#include "model/CarUpgrades.h"
#include "race/Booster.h"
#include "race/CarRecovery.h"
#include "race/TrackWaypoints.h"
#include "vehicle/RaycastCar.h"

namespace cs {

std::unique_ptr<DrivenRun> DrivenRun::start(const DriveOptions& options, std::ostream& err) {
    DriveOptions chosen = options;
    SessionOptions sessionOptions;
    sessionOptions.levels = levelsToDrive(chosen, err);
    if (!sessionOptions.levels) {
        return nullptr;
    }
    sessionOptions.seed = options.seed;
    sessionOptions.memorySave = true;
    auto session = std::make_unique<GameSession>(sessionOptions);
    GameObject* car = startDrivenLevel(*session, chosen, err);
    if (car == nullptr || car->GetComponent<RaycastCar>() == nullptr) {
        return nullptr;
    }
    // The constructor is private and std::make_unique could not reach it, hence the plain new.
    return std::unique_ptr<DrivenRun>(new DrivenRun(std::move(session), *car, options.car));
}

// Members are initialised in the order they are declared, so session_ is filled first and the
// later ones go through it; the parameter has been moved from by then. The car must carry a
// RaycastCar, which start() checks beforehand.
DrivenRun::DrivenRun(std::unique_ptr<GameSession> session, GameObject& car, int carIndex)
    : session_(std::move(session)),
      car_(*car.GetComponent<RaycastCar>()),
      recovery_(car.GetComponent<CarRecovery>()),
      readout_(session_->engine(), car,
               LineGeometry(*session_->engine().scenes().findObjectOfType<TrackWaypoints>())),
      carIndex_(carIndex) {}

DrivenRun::~DrivenRun() = default;

void DrivenRun::step(const DriveControls& controls) {
    // Throttle and brake share one axis: throttle 1 with brake 0.25 gives 0.75, and brake 1 alone
    // gives -1.
    car_.throttleInput = controls.throttle - controls.brake;
    car_.steerInput = controls.steer;
    applyNitro(controls.nitro);
    if (controls.reset && recovery_ != nullptr) {
        recovery_->request();
    }
    session_->frame();
}

// Turns the held state into single press and release calls. Held over four frames as no, yes, yes,
// no, it calls press() on the second and switchMethodeUp() on the fourth. Without an active
// booster boosting_ is cleared, so a button still held when one returns counts as a new press.
void DrivenRun::applyNitro(bool held) {
    Booster* booster = Booster::instance(session_->engine());
    if (booster == nullptr || !booster->isActiveAndEnabled()) {
        boosting_ = false;
        return;
    }
    if (held && !boosting_) {
        booster->press();
    } else if (!held && boosting_) {
        booster->switchMethodeUp();
    }
    boosting_ = held;
}

RunResult DrivenRun::result(const DriveTelemetry& last) const {
    RunResult result;
    // The state is a C string, so it is wrapped to compare characters instead of pointers.
    result.finished = std::string_view(last.state) == "finished";
    result.time = last.t;
    result.stars = result.finished ? last.stars : 0;
    result.resets = recovery_ != nullptr ? recovery_->recoveries() : 0;
    result.endPose = endPoseHash(last.pos, last.forward, last.up, last.speed);
    return result;
}

std::array<int, 4> DrivenRun::tuning() const {
    const CarUpgrades upgrades(session_->engine());
    std::array<int, 4> values{};
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        values[i] = upgrades.tuning(kStats[i], carIndex_);
    }
    return values;
}

// The time limit is inclusive: with maxSeconds 60, a reading at exactly 60 ends the run.
bool runIsOver(const DriveTelemetry& now, double maxSeconds) {
    const std::string_view state = now.state;
    return state == "finished" || state == "failed" || now.t >= maxSeconds;
}

void printDone(std::ostream& out, const RunResult& result) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", static_cast<double>(result.time));
    out << "{\"done\":true,\"finished\":" << (result.finished ? "true" : "false")
        << ",\"time\":" << time << ",\"stars\":" << result.stars << ",\"resets\":" << result.resets
        << "}\n";
    // Pushes the line out at once, so a program reading the stream need not wait for a buffer to
    // fill.
    out.flush();
}

}  // namespace cs
