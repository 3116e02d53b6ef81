/*
 * Produces ghost files by letting the autopilot race levels without a window. runGhostMake checks
 * the arguments, loads the levels once and shares them among the runs; driveGhost then plays each
 * level in a fresh session of its own and returns the recorded track, which is encoded and written
 * to the folder. A level that is not won is skipped and lowers the exit code, while a failed write
 * ends the whole command.
 */
#include "app/host/GhostMaking.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/host/DriveRun.h"
#include "app/host/GameSession.h"
#include "app/host/PlayCommandLine.h"
#include "engine/replay/GhostFile.h"
#include "model/Settings.h"
#include "platform/AtomicFile.h"
#include "race/Autopilot.h"
#include "race/GamePlayController.h"
#include "race/GhostTrackRecorder.h"
#include "race/LevelFileHashes.h"
#include "race/RecordBook.h"
#include "vehicle/RaycastCar.h"

namespace cs {

const char* const kGhostMakeUsage =
    "usage: carstunts ghost make FOLDER [LEVEL...]   (LEVEL: gt-01 ... imp-15; all when none)\n";

namespace {

// Upper limit in race time, so a run that neither wins nor fails still ends.
constexpr float kMostRaceSeconds = 600.0f;

struct LevelSlot {
    LevelSet set = LevelSet::Gt;
    int index = 0;
};

std::vector<LevelSlot> everyLevel() {
    std::vector<LevelSlot> levels;
    for (const LevelSet set : {LevelSet::Gt, LevelSet::Impossible}) {
        for (int index = 0; index < kLevelCount; ++index) {
            levels.push_back({set, index});
        }
    }
    return levels;
}

// Slots count from 0 but names count from 1, so imp-15 is found at index 14. Going through the
// full list also turns away names outside the range.
std::optional<LevelSlot> slotNamed(const std::string& name) {
    for (const LevelSlot& slot : everyLevel()) {
        if (recordName(slot.set == LevelSet::Impossible, slot.index + 1) == name) {
            return slot;
        }
    }
    return std::nullopt;
}

// The autopilot's run of the level with stock car 0, as the game records a ghost; nothing, with
// why on `err`, when it does not finish.
std::optional<GhostTrack> driveGhost(const std::shared_ptr<const LevelLibrary>& levels,
                                     LevelSlot slot, std::ostream& err) {
    SessionOptions options;
    options.memorySave = true;
    options.levels = levels;
    GameSession session(options);
    Engine& engine = session.engine();
    // The session is fresh and its save is in memory, so this changes no player's settings.
    Settings(engine).setGhost(false);  // the ghost made before has no say
    DriveOptions drive;
    drive.impossible = slot.set == LevelSet::Impossible;
    drive.level = slot.index + 1;
    GameObject* car = startDrivenLevel(session, drive, err);
    if (car == nullptr) {
        return std::nullopt;
    }
    // The controls come from the autopilot added next, not from step-by-step outside input.
    car->GetComponent<RaycastCar>()->externalInput = false;
    car->AddComponent<Autopilot>();
    // A reference, not a copy: the loop below has to see timer, isWin and isFailed change as
    // frames run.
    const GamePlayController& race = *GamePlayController::instance(engine);
    GhostTrackRecorder recorder;
    recorder.start(engine, *car);
    // Records the starting pose before the first frame. The loop samples after each frame and only
    // then tests the flags, so the frame that wins the race is in the track too.
    recorder.sample(race.timer);
    while (!race.isWin && !race.isFailed && race.timer < kMostRaceSeconds && session.frame()) {
        recorder.sample(race.timer);
    }
    // The loop also ends on a failed race, the time limit or a game that quit; only a win gives a
    // ghost.
    if (!race.isWin) {
        err << "ghost make: the autopilot did not finish "
            << recordName(drive.impossible, drive.level) << "\n";
        return std::nullopt;
    }
    GhostTrack track = recorder.finish(race.timer);
    track.impossible = drive.impossible;
    track.level = drive.level;
    track.car = 0;
    // Ties the track to the level file it was driven on, using the hash this session's engine
    // holds.
    track.levelHash = engine.global<LevelFileHashes>().of(slot.set, slot.index);
    return track;
}

}  // namespace

int runGhostMake(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "carstunts: ghost make needs a folder\n" << kGhostMakeUsage;
        return 2;
    }
    // With only a folder given the list is full and the loop below has nothing to add. Otherwise
    // it starts empty and keeps the order of the arguments; a name given twice is driven twice.
    std::vector<LevelSlot> slots = args.size() == 1 ? everyLevel() : std::vector<LevelSlot>{};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::optional<LevelSlot> slot = slotNamed(args[i]);
        if (!slot) {
            err << "carstunts: ghost make: no level " << args[i] << "\n" << kGhostMakeUsage;
            return 2;
        }
        // Every name is checked before any level is loaded or driven, so a mistyped last name
        // costs no driving time.
        slots.push_back(*slot);
    }
    const std::shared_ptr<const LevelLibrary> levels = shippedLevels(err);
    if (!levels) {
        return 2;
    }
    const std::filesystem::path folder = args[0];
    bool allMade = true;
    for (const LevelSlot& slot : slots) {
        const std::string name = recordName(slot.set == LevelSet::Impossible, slot.index + 1);
        const std::optional<GhostTrack> track = driveGhost(levels, slot, err);
        std::string problem;
        const std::vector<std::uint8_t> bytes =
            track ? encodeGhost(*track) : std::vector<std::uint8_t>{};
        // A write failure stops at once with 2, and ghosts written earlier in the run stay. A
        // missing track does not reach the write, because the test for it comes first.
        if (track && !writeFileAtomically(folder / (name + ".ghost"), bytes, problem)) {
            err << "ghost make: cannot write " << (folder / (name + ".ghost")).string() << ": "
                << problem << "\n";
            return 2;
        }
        // Stays false after one miss, though the remaining levels are still driven.
        allMade = allMade && track.has_value();
        if (track) {
            char line[96];
            std::snprintf(line, sizeof line, "%-7s %6.2f s  %6zu bytes\n", name.c_str(),
                          static_cast<double>(track->finishTime), bytes.size());
            out << line;
        }
    }
    return allMade ? 0 : 1;
}

}  // namespace cs
