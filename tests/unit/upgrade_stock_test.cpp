// The garage's stock values on a first start: one group under "speed0", committed together so
// that a game killed on its first start leaves all of them or none.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "garage/UpgardePrefrenceSetter.h"

namespace cs {
namespace {

// What reached the medium: single writes and the keys of each batch commit.
struct Medium {
    std::map<std::string, PreferenceValue> stored;
    std::vector<std::string> singleWrites;
    std::vector<std::vector<std::string>> commits;
};

class RecordingBackend final : public PreferenceBackend {
  public:
    explicit RecordingBackend(std::shared_ptr<Medium> medium) : medium_(std::move(medium)) {}

    std::map<std::string, PreferenceValue> loadAll() override { return medium_->stored; }
    bool write(const std::string& key, const PreferenceValue& value) override {
        medium_->singleWrites.push_back(key);
        medium_->stored[key] = value;
        return true;
    }
    bool writeMany(const PreferenceEntries& entries) override {
        std::vector<std::string>& keys = medium_->commits.emplace_back();
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            medium_->stored[key] = value;
        }
        return true;
    }
    std::string describe() const override { return "recording medium"; }

  private:
    std::shared_ptr<Medium> medium_;
};

// Starts the stock writer on a save that holds `initial`; returns what reached the medium.
Medium startOn(std::map<std::string, PreferenceValue> initial) {
    auto medium = std::make_shared<Medium>();
    medium->stored = std::move(initial);
    EngineOptions options;
    options.saveBackend = std::make_unique<RecordingBackend>(medium);
    Engine engine(std::move(options));
    engine.scenes().registerScene("Garage", [](Scene& scene) {
        scene.createObject("UpgardePrefrenceSetter").AddComponent<UpgardePrefrenceSetter>();
    });
    engine.scenes().LoadScene("Garage");
    engine.step();
    engine.step();
    return *medium;
}

bool holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Four stats of ten cars, each with its tuning, price, range text, steps bought and bar.
constexpr std::size_t kStockKeys = 4 * 10 * 5;

TEST(UpgradeStockTest, AFirstStartCommitsTheWholeGroupAtOnce) {
    const struct {
        const char* name;
        std::map<std::string, PreferenceValue> initial;
    } cases[] = {
        {"fresh save", {}},
        // Only "speed0" guards the group: other members already there are written again.
        {"members without the sentinel", {{"accel0", 5}, {"speedCoins3", 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Medium medium = startOn(c.initial);
        EXPECT_TRUE(medium.singleWrites.empty());
        ASSERT_EQ(medium.commits.size(), 1u);
        const std::vector<std::string>& group = medium.commits[0];
        EXPECT_EQ(group.size(), kStockKeys);
        for (const char* key : {"speed0", "steering9", "Nitro4", "accelCoins7", "nitroText2",
                                "speedCount55", "StrFillBar9"}) {
            EXPECT_TRUE(holds(group, key)) << key;
        }
        EXPECT_EQ(std::get<std::int32_t>(medium.stored.at("accel0")), 20000);
    }
}

TEST(UpgradeStockTest, WithTheSentinelPresentNothingIsWrittenAndMissingMembersStayAbsent) {
    const Medium medium = startOn({{"speed0", 100}});
    EXPECT_TRUE(medium.singleWrites.empty());
    EXPECT_TRUE(medium.commits.empty());
    EXPECT_EQ(medium.stored.size(), 1u);
}

}  // namespace
}  // namespace cs
