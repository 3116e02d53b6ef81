/*
 * Runs one level without menus for an outside driving program. runDrive alternates strictly: it
 * prints a telemetry line, waits for a line of controls, records them and steps the run, until the
 * race is over or the input ends. startDrivenLevel prepares a session for that by storing the
 * level, car and tuning before loading the scene, then running frames until the race's objects
 * exist.
 */
#include "app/host/DriveRun.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "app/host/AutopilotTour.h"
#include "app/host/DriveRecording.h"
#include "app/host/DriveTelemetry.h"
#include "app/host/DrivenRun.h"
#include "app/host/GameSession.h"
#include "engine/SaveSnapshot.h"
#include "engine/replay/ControlSteps.h"
#include "model/CarUpgrades.h"
#include "model/LevelProgress.h"
#include "model/Tutorial.h"
#include "platform/AtomicFile.h"
#include "race/GamePlayController.h"
#include "race/TrackWaypoints.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

// How many frames the loaded scene gets to bring up the car, the race controller and the track
// line before the start counts as failed.
constexpr int kMostFramesToStart = 30;

// The car's tuning as the save at `directory` holds it, in place of the stock tuning the
// session's car was given; false, with the reason, when the save cannot be read.
bool tuneFromSave(Engine& engine, const std::string& directory, int car, std::ostream& err) {
    const SaveSnapshot snapshot = readSaveAsItIs(directory);
    if (!snapshot.values) {
        err << "drive: " << snapshot.problem << "\n";
        return false;
    }
    // Wraps a copy of the save's values in memory, so reading the tuning through the usual classes
    // can't change the save on disk.
    PreferenceStore saved(makeMemoryBackend(*snapshot.values, "the save's copy"),
                          [](const std::string&) {});
    const CarUpgrades savedTuning{ProgressStore(saved)};
    CarUpgrades tuning(engine);
    for (Stat stat : kStats) {
        // A stat the save doesn't hold keeps the stock tuning fitted earlier.
        if (savedTuning.has(CarUpgrades::Field::Tuning, stat, car)) {
            tuning.setTuning(stat, car, savedTuning.tuning(stat, car));
        }
    }
    return true;
}

}  // namespace

// Tuning is laid down in order of rising precedence: stock, then the save's, then the one in
// `options.tuning`. fitCar has to run first, as it would overwrite the others.
GameObject* startDrivenLevel(GameSession& session, const DriveOptions& options, std::ostream& err) {
    Engine& engine = session.engine();
    Tutorial(engine).enter(TutorialStep::Finished);
    const LevelSet set = options.impossible ? LevelSet::Impossible : LevelSet::Gt;
    LevelProgress(engine, set).select(options.level - 1);
    fitCar(session, options.car, 0);
    if (options.saveDirectory && !tuneFromSave(engine, *options.saveDirectory, options.car, err)) {
        return nullptr;
    }
    if (options.tuning) {
        CarUpgrades tuning(engine);
        for (std::size_t i = 0; i < kStats.size(); ++i) {
            tuning.setTuning(kStats[i], options.car, (*options.tuning)[i]);
        }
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

int runDrive(const DriveOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // Tested before the level starts, so an unwritable path is reported at once and not after a
    // whole race.
    if (options.recordFile) {
        if (const std::string problem = cannotWriteAt(*options.recordFile); !problem.empty()) {
            err << "drive: cannot write the replay " << *options.recordFile << ": " << problem
                << "\n";
            return 2;
        }
    }
    const std::unique_ptr<DrivenRun> run = DrivenRun::start(options, err);
    if (run == nullptr) {
        return 2;
    }
    DriveRecording recording(options);
    for (long long frame = 1;; ++frame) {
        const DriveTelemetry now = run->read();
        const bool over = runIsOver(now, options.maxSeconds);
        if (!over) {
            out << telemetryLine(now) << "\n";
            // The driving program may wait for this line before it answers; left in a buffer, it
            // would leave both sides waiting.
            out.flush();
        }
        std::string line;
        // `over` is tested first, so no controls are read once the race has ended. Input that ends
        // early also finishes the run normally, with 1 if the car hasn't finished.
        if (over || !std::getline(in, line)) {
            const RunResult result = run->result(now);
            printDone(out, result);
            if (!recording.write(*run, result, err)) {
                return 2;
            }
            return result.finished ? 0 : 1;
        }
        std::string problem;
        const std::optional<DriveControls> controls = parseDriveControls(line, problem);
        if (!controls) {
            err << "drive: frame " << frame << ": " << problem << "\n";
            return 2;
        }
        // The car is driven with the controls converted to steps and back, not with the parsed
        // ones, so the run and its recording use the same values.
        const ControlSteps steps = toSteps(*controls);
        recording.add(steps);
        run->step(fromSteps(steps));
    }
}

}  // namespace cs
