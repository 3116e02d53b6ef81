/*
 * Assembles one playable game from its options and runs it frame by frame. The constructor opens
 * the save, reads the configuration and levels, creates the engine, then attaches the platform
 * services and links levels and scenes to it. After that boot() asks for the first scene, and each
 * frame() steps the engine and serves a request to watch a replay.
 */
#include "app/host/GameSession.h"

#include <string>
#include <vector>

#include "app/host/DataFiles.h"
#include "app/host/LevelFiles.h"
#include "app/host/WatchedReplay.h"
#include "platform/PlatformAccess.h"
#include "race/GhostLoading.h"
#include "race/RaceRecords.h"
#include "race/WatchReplay.h"
#include "scenes/Scenes.h"

namespace cs {

namespace {

// A configuration named in the options wins over the one in the game's data, and the built-in
// defaults come last.
GameConfig readConfig(const SessionOptions& options, const LogFn& log) {
    if (options.configFile) {
        return loadGameConfig(*options.configFile, log);
    }
    if (const std::optional<std::filesystem::path> shipped = gameDataFile("config/game.json")) {
        return loadGameConfig(*shipped, log);
    }
    return defaultGameConfig();
}

// Can return null when the shipped levels fail to load; the reason is logged and the session is
// still built.
std::shared_ptr<const LevelLibrary> levelsFor(const SessionOptions& options, const LogFn& log) {
    if (options.levels) {
        return options.levels;
    }
    std::string problem;
    std::shared_ptr<const LevelLibrary> shipped = loadShippedLevels(problem);
    if (!shipped) {
        log(problem);
    }
    return shipped;
}

std::unique_ptr<PreferenceBackend> openSave(const SessionOptions& options, const LogFn& log) {
    if (options.memorySave) {
        return makeMemoryBackend();
    }
    return openSqliteBackend(options.saveDirectory.value_or(defaultSaveDirectory()), log);
}

}  // namespace

GameSession::GameSession(SessionOptions options) {
    // What opening the save and the configuration has to say goes to the run's transcript, which
    // exists only once the engine does.
    std::vector<std::string> early;
    // Holds a reference to the local list, so it must not be called after the constructor returns.
    const LogFn keep = [&early](std::string line) { early.push_back(std::move(line)); };

    EngineOptions engineOptions;
    engineOptions.framesPerSecond = options.framesPerSecond;
    engineOptions.seed = options.seed;
    engineOptions.saveBackend = openSave(options, keep);
    engineOptions.dataPath = options.saveDirectory.value_or(defaultSaveDirectory());
    engineOptions.echo = options.echo;
    config_ = readConfig(options, keep);
    std::shared_ptr<const LevelLibrary> levels = levelsFor(options, keep);

    // The options are moved away here, so everything in them has to be set before this line.
    engine_ = std::make_unique<Engine>(std::move(engineOptions));
    for (std::string& line : early) {
        engine_->log(std::move(line));
    }
    std::optional<std::filesystem::path> recordFolder;
    // With a memory save the folder stays empty, so neither the race records nor the platform are
    // given a place on disk.
    if (!options.memorySave) {
        recordFolder = options.saveDirectory.value_or(defaultSaveDirectory());
        engine_->global<RaceRecordsFolder>().folder = recordFolder;
    }
    engine_->global<ShippedGhostsFolder>().folder = gameDataFolder("data/ghosts");
    platform_ = std::make_unique<SandboxPlatform>(engine_->transcript(), engine_->mainThread(),
                                                  config_, std::move(recordFolder));
    if (options.playerServices) {
        platform_->handOverAll();
    }
    platform_->attach(*engine_);
    services_.emplace(platform_->services());
    linkPlatform(*engine_, *services_, config_);
    // Keeps a share for levels() before the local pointer is moved into linkLevels.
    levels_ = levels;
    linkLevels(*engine_, std::move(levels));
    registerGameScenes(engine_->scenes());
}

// Left alone, members would go in reverse order of declaration, platform_ before engine_, so the
// order is spelled out.
GameSession::~GameSession() {
    // The scenes' components may call the services while they are torn down.
    engine_.reset();
    platform_.reset();
}

void GameSession::boot() {
    engine_->scenes().LoadScene(0);
}

bool GameSession::frame() {
    engine_->step();
    // Taken after the step has finished. The watcher or the headless playback runs inside this
    // call, so the next frame of this game cannot start until it returns.
    if (std::optional<Replay> run = takeWatchReplayRequest(*engine_)) {
        if (watcher_) {
            watcher_(*run);
        } else {
            watchReplayHeadless(*this, *run);
        }
    }
    return !quit();
}

}  // namespace cs
