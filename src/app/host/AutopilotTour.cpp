/*
 * Drives the game's levels by autopilot and reports how each race went. A first scripted run leads
 * from the boot to the first race; then each level is loaded by script, run frame by frame until
 * its claim panel shows, and claimed. All of it works on one session, so coins and unlocked levels
 * carry over from race to race, and the order of the levels matters. A level that fails is
 * recorded and the tour goes on, but the exit code then becomes 1.
 */
#include "app/host/AutopilotTour.h"
#include "model/CarUpgrades.h"
#include "model/LevelProgress.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "app/host/GameSession.h"
#include "app/host/ScriptParser.h"
#include "app/host/ScriptRunner.h"
#include "engine/Widgets.h"
#include "garage/UpgradeTables.h"
#include "model/Garage.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"
#include "race/GamePlayController.h"

namespace cs {

namespace {

constexpr double kMaxRaceSeconds = 180.0;

// The first run up to the first race: boot, the menu's tutorial, car 0, the GT list, level 1.
constexpr const char* kFirstRun = R"(until-scene Main 10
wait 0.6
press TutStates0/OK
wait 0.1
press Play
press nextbtn
until-scene ModeSelection 6
wait 0.6
press LevelSelction
until-scene LevelSelction 8
wait 0.6
press levels0
until-scene LevelsScene 6
)";

// The whole text is parsed before anything runs, so a malformed script leaves the session
// untouched. What the script dumps is collected and dropped; errors go to `err`.
bool runScript(GameSession& session, const std::string& text, std::ostream& err) {
    std::string error;
    const auto commands = parseScript(text, error);
    if (!commands) {
        err << error << "\n";
        return false;
    }
    std::ostringstream dumps;
    ScriptRunner runner(session, dumps, err);
    return runner.run(*commands) == 0;
}

// The level is stored before its scene is loaded, and the index counts from 0. For (false, 2) the
// lines are "store SelectedLevel int 2", "load LevelsScene" and "autopilot on".
std::string startScript(bool impossible, int levelIndex) {
    const char* scene = impossible ? "ImpossibleStunts" : "LevelsScene";
    const char* key = impossible ? "SelectedLevel1" : "SelectedLevel";
    return std::string("store ") + key + " int " + std::to_string(levelIndex) + "\nload " + scene +
           "\nautopilot on\n";
}

// An object of the race scene looked up once, by name, then watched for showing: the race
// runs thousands of frames and a search of the scene each one would cost more than the race.
class Watched {
  public:
    // Keeps the pointer, not a copy, so the name must outlive the object; string literals do.
    explicit Watched(const char* name) : name_(name) {}

    bool shown(Engine& engine) {
        // The search includes inactive objects, so a panel can be found before it first shows.
        // Until it is found, each call searches again.
        if (!object_) {
            object_ = engine.scenes().findIncludingInactive(name_);
        }
        GameObject* object = object_.get();
        // An object already marked for destruction counts as gone, even while it is still active.
        return object != nullptr && object->activeInHierarchy() && !object->destroyPending();
    }

  private:
    const char* name_;
    Ref<GameObject> object_;
};

// During the tutorial the race waits, in slow motion, for the first boost: give it, as a
// player would.
void pressBoostWhenAsked(GameSession& session, Watched& boostStep) {
    Engine& engine = session.engine();
    if (!boostStep.shown(engine)) {
        return;
    }
    if (GameObject* nos = engine.scenes().find("NOS")) {
        // The button is held for one whole frame, so the race gets a step in which it is down.
        // pointerUp() is only called when the press was accepted.
        if (Button* button = nos->GetComponent<Button>(); button && button->pointerDown()) {
            session.frame();
            button->pointerUp();
        }
    }
}

// Runs the race until the claim panel shows; false when it does not within the time allowed.
bool driveToFinish(GameSession& session) {
    Engine& engine = session.engine();
    Watched claimPanel("completePanel");
    Watched boostStep("tutStates1");
    // The limit is game time turned into a count of frames, independent of how fast they run: with
    // a step of 0.02 s it would be 9000. The frame run inside pressBoostWhenAsked() is not
    // counted.
    const auto maxFrames = static_cast<long long>(kMaxRaceSeconds / engine.time().frameStep());
    for (long long frame = 0; frame < maxFrames; ++frame) {
        if (claimPanel.shown(engine)) {
            return true;
        }
        pressBoostWhenAsked(session, boostStep);
        // A frame that reports failure ends the race at once as not finished.
        if (!session.frame()) {
            return false;
        }
    }
    return false;
}

}  // namespace

bool playFirstRun(GameSession& session, std::ostream& err) {
    return runScript(session, kFirstRun, err);
}

// Sets each stat to its value after that many purchases. Zero or less takes the first-run value, 1
// takes purchases[0], and anything above kPurchaseCount is held at the last entry, so the index
// stays in range. The car is also made the chosen one.
void fitCar(GameSession& session, int car, int purchases) {
    Garage(session.engine()).choose(car);
    CarUpgrades upgrades(session.engine());
    for (Stat stat : kStats) {
        const StatRow& row = statRow(stat, car);
        const int value =
            purchases <= 0
                ? row.firstRun.value
                : row.purchases[static_cast<std::size_t>(std::min(purchases, kPurchaseCount) - 1)]
                      .value;
        upgrades.setTuning(stat, car, value);
    }
}

// Loads a level, drives it and claims the reward. Each stage runs only if the one before
// succeeded. For an unfinished level only the set, the number and the race time, if there is a
// controller, are filled in.
TourResult driveLevel(GameSession& session, bool impossible, int levelIndex, std::ostream& err) {
    TourResult result;
    result.set = impossible ? "Impossible" : "GT";
    result.level = levelIndex + 1;
    result.finished = runScript(session, startScript(impossible, levelIndex), err) &&
                      driveToFinish(session) && runScript(session, "wait 2.1\n", err);
    Engine& engine = session.engine();
    // Read before the claim is pressed, and also for a race that did not finish.
    if (GamePlayController* race = GamePlayController::instance(engine)) {
        result.raceSeconds = race->timer;
    }
    if (!result.finished) {
        return result;
    }
    // The outcome is not checked: the race is already finished, and a failed press only shows in
    // the numbers read below. The wait gives the claim time to take effect before they are read.
    runScript(session, "press Claim\nwait 3\n", err);
    // Looked up again rather than kept, since frames have run since and the controller may be
    // gone.
    if (GamePlayController* race = GamePlayController::instance(engine)) {
        result.stars = race->star;
    }
    result.coins = programValues(engine).coins;
    result.balance = Wallet(engine).coins();
    return result;
}

void printTourTable(const std::vector<TourResult>& results, std::ostream& out) {
    out << "set         level   time  stars  coins  balance\n";
    for (const TourResult& r : results) {
        // snprintf never writes past the array; a longer line would be cut, not overflow.
        char line[128];
        if (r.finished) {
            std::snprintf(line, sizeof line, "%-10s  %5d  %5.1f  %5d  %5d  %7d\n", r.set.c_str(),
                          r.level, r.raceSeconds, r.stars, r.coins, r.balance);
        } else {
            std::snprintf(line, sizeof line, "%-10s  %5d  not finished\n", r.set.c_str(), r.level);
        }
        out << line;
    }
}

int runAutopilotTour(GameSession& session, std::ostream& out, std::ostream& err) {
    if (!playFirstRun(session, err)) {
        err << "autopilot: the first run did not reach the first race\n";
        return 1;
    }
    std::vector<TourResult> results;
    int unfinished = 0;
    for (const bool impossible : {false, true}) {
        const LevelProgress progress(session.engine(),
                                     impossible ? LevelSet::Impossible : LevelSet::Gt);
        // The unlocked level is asked for before every race, because the one just driven may have
        // opened the next. It is the highest index allowed: at 0 only level 1 can be driven.
        for (int level = 0; level < kLevelCount; ++level) {
            // A level the player has not unlocked yet ends the set, as the level list would.
            if (level > progress.unlocked()) {
                err << "autopilot: " << (impossible ? "Impossible" : "GT") << " level " << level + 1
                    << " is locked\n";
                // A locked level counts once for the whole set, however many levels remain behind
                // it, and the tour moves on to the next set.
                ++unfinished;
                break;
            }
            results.push_back(driveLevel(session, impossible, level, err));
            unfinished += results.back().finished ? 0 : 1;
        }
    }
    printTourTable(results, out);
    return unfinished == 0 ? 0 : 1;
}

}  // namespace cs
