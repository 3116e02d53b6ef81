/*
 * Reads the given level files, then has the autopilot and the novice drive each level and prints a
 * table row for it. Every file is read and its problem reported before a race starts, and one bad
 * file stops them all. For each level checkOne puts the level into a slot of its own copy of the
 * shipped library, and drive opens a new GameSession on that copy for each race, so no race
 * continues the session of another. The autopilot alone decides the exit code.
 */
#include "app/host/LevelCheck.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

#include "app/host/DriveRun.h"
#include "app/host/DriveTelemetry.h"
#include "app/host/GameSession.h"
#include "app/host/LevelFiles.h"
#include "race/Autopilot.h"
#include "race/NoviceDriver.h"
#include "race/TrackWaypoints.h"
#include "vehicle/RaycastCar.h"

namespace cs {

const char* const kLevelCheckUsage = "usage: carstunts level check FILE...\n";

namespace {

constexpr double kMostRaceSeconds = 180.0;
constexpr int kNoviceAttempts = 3;
// Taken off the novice's caution at each further attempt: the three attempts run at 1.0, 0.9 and
// 0.8.
constexpr double kCautionPerAttempt = 0.1;

// A level that was read without a problem. The file is kept as the command line gave it, because
// it is printed in the row and also decides the slot.
struct CheckedLevel {
    std::string file;
    LevelDescription level;
};

// A default one is what drive returns when the level cannot be started, so that case reads as not
// finished.
struct DriveResult {
    bool finished = false;
    float seconds = 0;
    int stars = 0;
};

// The checked level raced in place of a shipped one: a session of its own, the car under the
// autopilot or the novice, until the race ends or its time is up.
DriveResult drive(std::shared_ptr<const LevelLibrary> levels, LevelSet set, int slot,
                  std::optional<double> noviceCaution, std::ostream& err) {
    SessionOptions sessionOptions;
    sessionOptions.memorySave = true;
    sessionOptions.levels = std::move(levels);
    GameSession session(sessionOptions);
    DriveOptions options;
    options.impossible = set == LevelSet::Impossible;
    // Slots count from 0 and drive levels from 1, so slot 6 is asked for as level 7.
    options.level = slot + 1;
    GameObject* car = startDrivenLevel(session, options, err);
    if (car == nullptr) {
        return {};
    }
    car->GetComponent<RaycastCar>()->externalInput = false;
    if (noviceCaution) {
        car->AddComponent<NoviceDriver>().caution = *noviceCaution;
    } else {
        car->AddComponent<Autopilot>();
    }
    Engine& engine = session.engine();
    const RaceReadout readout(engine, *car,
                              LineGeometry(*engine.scenes().findObjectOfType<TrackWaypoints>()));
    // The telemetry is read before each frame, so the result comes from the very reading that
    // ended the loop. A frame is run only while the race is on and time is left; when
    // session.frame() returns false the run counts as not finished. The time limit ends the run of
    // a car that is stuck for good.
    for (;;) {
        const DriveTelemetry now = readout.read();
        const std::string_view state = now.state;
        if (state == "finished" || state == "failed" || now.t >= kMostRaceSeconds ||
            !session.frame()) {
            return {state == "finished", now.t, state == "finished" ? now.stars : 0};
        }
    }
}

std::string noviceText(std::shared_ptr<const LevelLibrary> levels, LevelSet set, int slot,
                       std::ostream& err) {
    DriveResult result;
    int attempt = 0;
    while (attempt < kNoviceAttempts && !result.finished) {
        result = drive(levels, set, slot, 1.0 - kCautionPerAttempt * attempt, err);
        // Raised after the drive, so it ends as the number of drives made: a finish on the second
        // one prints "attempt 2".
        ++attempt;
    }
    char text[96];
    if (result.finished) {
        std::snprintf(text, sizeof text, "finished %5.1f s  %d stars  attempt %d",
                      static_cast<double>(result.seconds), result.stars, attempt);
    } else {
        std::snprintf(text, sizeof text, "not finished in %d attempts", attempt);
    }
    return text;
}

// One line: the level's length, the autopilot's time and stars, the novice's result. False
// when the autopilot did not finish.
bool checkOne(const CheckedLevel& checked, const LevelLibrary& shipped, std::ostream& out,
              std::ostream& err) {
    const LevelSet set = checked.level.style.set;
    const int slot = levelSlotOf(checked.file);
    // A copy, so the shipped library stays as it was for the next level. Both drivers race on this
    // same copy.
    auto levels = std::make_shared<LevelLibrary>(shipped);
    levels->level(set, slot) = checked.level;
    const DriveResult pilot = drive(levels, set, slot, std::nullopt, err);
    char line[512];
    std::snprintf(line, sizeof line, "%-28s %6.0f m  ", checked.file.c_str(),
                  static_cast<double>(checked.level.finish.at - checked.level.spawn.at));
    out << line;
    if (pilot.finished) {
        std::snprintf(line, sizeof line, "%5.1f s  %d stars  ", static_cast<double>(pilot.seconds),
                      pilot.stars);
    } else {
        std::snprintf(line, sizeof line, "%-17s", "not finished");
    }
    out << line << noviceText(levels, set, slot, err) << std::endl;
    return pilot.finished;
}

}  // namespace

int runLevelCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.empty()) {
        err << "carstunts: level check needs at least one level file\n" << kLevelCheckUsage;
        return 2;
    }
    std::vector<CheckedLevel> levels;
    bool bad = false;
    for (const std::string& file : files) {
        LevelFile read = readLevelFile(file);
        if (!read.level) {
            err << "carstunts: " << read.problem << "\n";
            bad = true;
            continue;
        }
        levels.push_back({file, std::move(*read.level)});
    }
    std::string problem;
    const std::shared_ptr<const LevelLibrary> shipped = loadShippedLevels(problem);
    if (!shipped) {
        err << "carstunts: " << problem << "\n";
        return 2;
    }
    // Tested only after the shipped levels are loaded, so bad files and a broken shipped level are
    // reported in the same run.
    if (bad) {
        return 2;
    }
    char header[128];
    std::snprintf(header, sizeof header, "%-28s %8s  %-17s%s\n", "level", "length", "autopilot",
                  "novice");
    out << header;
    bool allFinished = true;
    for (const CheckedLevel& checked : levels) {
        // checkOne stands left of the && so that the remaining levels are still driven after one
        // has failed.
        allFinished = checkOne(checked, *shipped, out, err) && allFinished;
    }
    return allFinished ? 0 : 1;
}

}  // namespace cs
