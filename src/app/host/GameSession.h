#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/replay/ReplayFile.h"
#include "platform/GameConfig.h"
#include "platform/sandbox/SandboxPlatform.h"
#include "scenes/levels/LevelLibrary.h"

namespace cs {

struct SessionOptions {
    double framesPerSecond = 60.0;
    std::uint64_t seed = 0;
    // The save folder; nothing means the default one (defaultSaveDirectory).
    std::optional<std::filesystem::path> saveDirectory;
    // Keep progress in memory only (tests that must not touch a disk).
    bool memorySave = false;
    // Account configuration; nothing means config/game.json of the game's source folder, or the
    // built-in placeholders when that is missing.
    std::optional<std::filesystem::path> configFile;
    std::ostream* echo = nullptr;
    // The player, not a script, answers the outside services from the start: adverts fill as
    // configured and the services' screens are drawn.
    bool playerServices = false;
    // The race levels, read and checked before the session; nothing means the shipped ones,
    // read by the session (a problem with them goes to the transcript).
    std::shared_ptr<const LevelLibrary> levels;
};

// One game as the host runs it: the engine with the game's scenes, the sandboxed outside
// services and the configuration.
class GameSession {
  public:
    explicit GameSession(SessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine() { return *engine_; }
    SandboxPlatform& platform() { return *platform_; }
    const GameConfig& config() const { return config_; }

    // Asks for the boot scene; it is built at the end of the next frame.
    void boot();
    // One frame; false once the game has quit.
    bool frame();
    bool quit() const { return engine_->app().quitRequested(); }
    // The race levels the game plays.
    const std::shared_ptr<const LevelLibrary>& levels() const { return levels_; }
    // Who shows a finished run the race asks to watch again, after the frame that asked; the
    // game waits meanwhile. Unless set, it is played headless and its end checked in the log.
    void watchReplaysWith(std::function<void(const Replay&)> watcher) {
        watcher_ = std::move(watcher);
    }

  private:
    GameConfig config_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SandboxPlatform> platform_;
    std::optional<PlatformServices> services_;
    std::shared_ptr<const LevelLibrary> levels_;
    std::function<void(const Replay&)> watcher_;
};

}  // namespace cs
