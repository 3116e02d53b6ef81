#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "platform/GameConfig.h"
#include "platform/PlatformAccess.h"
#include "platform/sandbox/SandboxPlatform.h"
#include "scenes/Scenes.h"

namespace cs {
namespace {

// A save in memory that counts its commits: a commit costs a disk flush on a real save.
class CountingBackend final : public PreferenceBackend {
  public:
    explicit CountingBackend(int& commits) : commits_(commits) {}
    std::map<std::string, PreferenceValue> loadAll() override { return {}; }
    bool write(const std::string& key, const PreferenceValue& value) override {
        ++commits_;
        stored_[key] = value;
        return true;
    }
    bool writeMany(const PreferenceEntries& entries) override {
        ++commits_;
        for (const auto& [key, value] : entries) {
            stored_[key] = value;
        }
        return true;
    }
    std::string describe() const override { return "counting"; }
    const std::map<std::string, PreferenceValue>& stored() const { return stored_; }

  private:
    int& commits_;
    std::map<std::string, PreferenceValue> stored_;
};

// The game as the hosts put it together, on a save that counts its commits. The engine goes
// before the services its scenes call while they are torn down.
struct CountedGame {
    int commits = 0;
    const CountingBackend* backend = nullptr;
    GameConfig config = defaultGameConfig();
    std::unique_ptr<SandboxPlatform> platform;
    std::optional<PlatformServices> services;
    std::unique_ptr<Engine> engine;

    CountedGame() {
        auto owned = std::make_unique<CountingBackend>(commits);
        backend = owned.get();
        EngineOptions options;
        options.saveBackend = std::move(owned);
        engine = std::make_unique<Engine>(std::move(options));
        platform =
            std::make_unique<SandboxPlatform>(engine->transcript(), engine->mainThread(), config);
        services.emplace(platform->services());
        linkPlatform(*engine, *services, config);
        registerGameScenes(engine->scenes());
    }
    ~CountedGame() { engine.reset(); }
};

// A new player's first main-menu start writes every car's first-run tuning, prices and bars:
// all of it reaches the save, in a handful of commits rather than one a key.
TEST(FirstRunCommits, TheFirstMainMenuStartSavesItsValuesInAFewCommits) {
    CountedGame game;
    Engine& engine = *game.engine;
    engine.scenes().LoadScene(0);
    for (int frame = 0; frame < 600 && engine.scenes().activeSceneName() != "Main"; ++frame) {
        engine.step();
    }
    ASSERT_EQ(engine.scenes().activeSceneName(), "Main");
    const std::size_t keysBefore = engine.preferences().all().size();
    const int commitsBefore = game.commits;
    engine.step();

    const std::map<std::string, PreferenceValue>& written = engine.preferences().all();
    EXPECT_GT(written.size(), keysBefore + 250);
    EXPECT_EQ(game.backend->stored(), written);
    EXPECT_LE(game.commits - commitsBefore, 25)
        << written.size() - keysBefore << " keys written by the menu's start";
}

}  // namespace
}  // namespace cs
