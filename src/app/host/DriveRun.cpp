#include "app/host/DriveRun.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "app/host/AutopilotTour.h"
#include "app/host/DriveControls.h"
#include "app/host/DriveTelemetry.h"
#include "app/host/GameSession.h"
#include "app/host/PlayCommandLine.h"
#include "engine/SaveSnapshot.h"
#include "model/CarUpgrades.h"
#include "model/LevelProgress.h"
#include "model/Tutorial.h"
#include "race/Booster.h"
#include "race/CarRecovery.h"
#include "race/GamePlayController.h"
#include "race/TrackWaypoints.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

constexpr int kMostFramesToStart = 30;

// The car's tuning as the save at `directory` holds it, in place of the stock tuning the
// session's car was given; false, with the reason, when the save cannot be read.
bool tuneFromSave(Engine& engine, const std::string& directory, int car, std::ostream& err) {
    const SaveSnapshot snapshot = readSaveAsItIs(directory);
    if (!snapshot.values) {
        err << "drive: " << snapshot.problem << "\n";
        return false;
    }
    PreferenceStore saved(makeMemoryBackend(*snapshot.values, "the save's copy"),
                          [](const std::string&) {});
    const CarUpgrades savedTuning{ProgressStore(saved)};
    CarUpgrades tuning(engine);
    for (Stat stat : kStats) {
        if (savedTuning.has(CarUpgrades::Field::Tuning, stat, car)) {
            tuning.setTuning(stat, car, savedTuning.tuning(stat, car));
        }
    }
    return true;
}

}  // namespace

GameObject* startDrivenLevel(GameSession& session, const DriveOptions& options, std::ostream& err) {
    Engine& engine = session.engine();
    Tutorial(engine).enter(TutorialStep::Finished);
    const LevelSet set = options.impossible ? LevelSet::Impossible : LevelSet::Gt;
    LevelProgress(engine, set).select(options.level - 1);
    fitCar(session, options.car, 0);
    if (options.saveDirectory && !tuneFromSave(engine, *options.saveDirectory, options.car, err)) {
        return nullptr;
    }
    engine.scenes().LoadScene(options.impossible ? "ImpossibleStunts" : "LevelsScene");
    for (int frame = 0; frame < kMostFramesToStart; ++frame) {
        session.frame();
        GameObject* car = engine.scenes().findWithTag("Player");
        if (car != nullptr && GamePlayController::instance(engine) != nullptr &&
            engine.scenes().findObjectOfType<TrackWaypoints>() != nullptr) {
            if (auto* raycast = car->GetComponent<RaycastCar>()) {
                raycast->externalInput = true;
            }
            return car;
        }
    }
    err << "drive: the level did not start\n";
    return nullptr;
}

namespace {

void applyControls(Engine& engine, RaycastCar& car, const DriveControls& controls, bool& boosting) {
    car.throttleInput = controls.throttle - controls.brake;
    car.steerInput = controls.steer;
    Booster* booster = Booster::instance(engine);
    if (booster == nullptr || !booster->isActiveAndEnabled()) {
        boosting = false;
        return;
    }
    if (controls.nitro && !boosting) {
        booster->press();
    } else if (!controls.nitro && boosting) {
        booster->switchMethodeUp();
    }
    boosting = controls.nitro;
}

void printDone(std::ostream& out, const DriveTelemetry& last, int resets) {
    const bool finished = std::string_view(last.state) == "finished";
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", static_cast<double>(last.t));
    out << "{\"done\":true,\"finished\":" << (finished ? "true" : "false") << ",\"time\":" << time
        << ",\"stars\":" << (finished ? last.stars : 0) << ",\"resets\":" << resets << "}\n";
    out.flush();
}

}  // namespace

int runDrive(const DriveOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    SessionOptions sessionOptions;
    sessionOptions.levels = shippedLevels(err);
    if (!sessionOptions.levels) {
        return 2;
    }
    sessionOptions.seed = options.seed;
    sessionOptions.memorySave = true;
    GameSession session(sessionOptions);
    GameObject* carObject = startDrivenLevel(session, options, err);
    RaycastCar* car = carObject ? carObject->GetComponent<RaycastCar>() : nullptr;
    if (car == nullptr) {
        return 2;
    }
    Engine& engine = session.engine();
    const RaceReadout readout(engine, *carObject,
                              LineGeometry(*engine.scenes().findObjectOfType<TrackWaypoints>()));
    CarRecovery* recovery = carObject->GetComponent<CarRecovery>();
    bool boosting = false;
    for (long long frame = 1;; ++frame) {
        const DriveTelemetry now = readout.read();
        const std::string_view state = now.state;
        if (state == "finished" || state == "failed" || now.t >= options.maxSeconds) {
            printDone(out, now, recovery != nullptr ? recovery->recoveries() : 0);
            return state == "finished" ? 0 : 1;
        }
        out << telemetryLine(now) << "\n";
        out.flush();
        std::string line;
        if (!std::getline(in, line)) {
            printDone(out, now, recovery != nullptr ? recovery->recoveries() : 0);
            return 1;
        }
        std::string problem;
        const std::optional<DriveControls> controls = parseDriveControls(line, problem);
        if (!controls) {
            err << "drive: frame " << frame << ": " << problem << "\n";
            return 2;
        }
        applyControls(engine, *car, *controls, boosting);
        if (controls->reset && recovery != nullptr) {
            recovery->request();
        }
        session.frame();
    }
}

}  // namespace cs
