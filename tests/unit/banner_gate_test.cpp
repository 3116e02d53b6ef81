// The banners' release-date gate reads the device's clock at every call: a clock that passes
// the date while the game runs opens the gate at once, and one put back closes it again.
#include <gtest/gtest.h>

#include <fstream>

#include "ads/AdManager.h"
#include "app/host/GameSession.h"
#include "engine/DeviceClock.h"
#include "engine/Scene.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

std::int64_t at(const char* text) {
    return parseLocalDateTime(text)->toSeconds();
}

class BannerGateTest : public ::testing::Test {
  protected:
    BannerGateTest() {
        const std::filesystem::path config = folder_.path() / "game.json";
        std::ofstream(config) << R"({"releaseDate": {"Year": 2031, "Month": 3, "Day": 15}})";
        SessionOptions options;
        options.memorySave = true;
        options.configFile = config;
        session_.emplace(options);
        engine().clock().setWallClock([this] { return wallClock_; });
        engine().scenes().registerScene(
            "Ads", [](Scene& scene) { scene.createObject("AdManager").AddComponent<AdManager>(); });
        engine().scenes().LoadScene("Ads");
        session_->frame();
        session_->frame();
    }
    Engine& engine() { return session_->engine(); }
    bool gateOpen() { return AdManager::Instance(engine())->ShowAdsForTimeCheck(); }

    test::TempFolder folder_;
    std::int64_t wallClock_ = at("2031-03-14T23:59:59");
    std::optional<GameSession> session_;
};

TEST_F(BannerGateTest, TheGateFollowsTheWallClockMovedMidRun) {
    const struct {
        const char* wallClock;
        bool open;
    } steps[] = {
        {"2031-03-14T23:59:59", false}, {"2031-03-15T00:00:00", true},
        {"2031-03-15T12:00:00", true},  {"2031-03-14T08:00:00", false},
        {"2032-01-01T00:00:00", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.wallClock);
        wallClock_ = at(step.wallClock);
        EXPECT_EQ(gateOpen(), step.open) << "read at once, no frame run";
        session_->frame();
        EXPECT_EQ(gateOpen(), step.open);
    }
}

// A script's clock pins the device to its moment, which then runs with the game's real time,
// whatever the wall clock does meanwhile.
TEST_F(BannerGateTest, AScriptsClockWinsOverTheWallClock) {
    engine().clock().set(*parseLocalDateTime("2031-03-14T23:59:59"),
                         engine().time().realtimeSinceStartup());
    wallClock_ = at("2040-01-01T00:00:00");
    EXPECT_FALSE(gateOpen());
    for (int i = 0; i < 61; ++i) {
        session_->frame();
    }
    EXPECT_TRUE(gateOpen());
}

}  // namespace
}  // namespace cs
