/*
 * Boots a whole game session for each test, raises dialogs, service screens and adverts on its
 * SandboxPlatform, and steps frames to see when they can be dismissed. Requests go straight to the
 * platform; frames then pass before the test looks for the resulting objects or asks whether
 * anything modal is left. Durations are counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/host/GameSession.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {
namespace {

// A game whose player answers the services, on an in-memory save, with the overlay built.
class ServiceScreensTest : public ::testing::Test {
  protected:
    ServiceScreensTest() : session_(options()) {
        session_.boot();
        session_.frame();
    }

    // Static because it runs in the initializer list, while session_ is still being constructed.
    static SessionOptions options() {
        SessionOptions options;
        options.memorySave = true;
        options.playerServices = true;
        return options;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            session_.frame();
        }
    }

    // Looks the object up by name in the scenes, so a screen counts as gone once it can no longer
    // be found.
    bool active(const std::string& name) {
        return session_.engine().scenes().find(name) != nullptr;
    }

    GameSession session_;
};

TEST_F(ServiceScreensTest, AScreenIsModalUntilItsWayOutIsTakenAndEscapeTakesTheTopmost) {
    SandboxPlatform& platform = session_.platform();
    EXPECT_FALSE(platform.modalShown());
    EXPECT_FALSE(platform.dismissTopmost());
    platform.gamesService().showAchievementsUI();
    platform.nativeDialog().show("Title", "Message", "");
    frames(1);
    EXPECT_TRUE(active("AchievementsScreen"));
    EXPECT_TRUE(active("NativeDialogScreen"));
    EXPECT_TRUE(platform.modalShown());
    EXPECT_TRUE(platform.dismissTopmost());  // the dialog, drawn over the screen
    frames(2);
    EXPECT_FALSE(active("NativeDialogScreen"));
    EXPECT_TRUE(active("AchievementsScreen"));
    EXPECT_TRUE(platform.dismissTopmost());
    frames(1);
    EXPECT_FALSE(platform.modalShown());
}

TEST_F(ServiceScreensTest, AnInterstitialCannotBeLeftBeforeItsCloseButtonShows) {
    SandboxPlatform& platform = session_.platform();
    platform.screen().show("admob interstitial", [](AdEnding) {});
    frames(1);
    EXPECT_TRUE(platform.modalShown());
    // Dismissal is refused at first; after 121 more frames, just over two seconds, the same call
    // succeeds.
    EXPECT_FALSE(platform.dismissTopmost());
    frames(static_cast<int>(2.0 * 60) + 1);
    EXPECT_TRUE(platform.dismissTopmost());
    frames(1);
    EXPECT_FALSE(platform.modalShown());
    EXPECT_FALSE(platform.screen().hasAdvert());
}

TEST_F(ServiceScreensTest, ARewardedCardLeftEarlyIsSkippedAndOneWatchedToItsEndIsWatched) {
    SandboxPlatform& platform = session_.platform();
    std::string ending;
    const auto record = [&ending](AdEnding how) { ending = std::string(adEndingName(how)); };
    platform.screen().show("orbis rewardedVideo", record);
    frames(60);
    EXPECT_TRUE(platform.dismissTopmost());
    // No frame passes between the dismissal and this check, so the callback must run inside
    // dismissTopmost itself.
    EXPECT_EQ(ending, "skipped");
    platform.screen().show("admob rewarded", record);
    // 300 frames leave the card up and the next one ends it, which pins its length to five
    // seconds.
    frames(5 * 60);
    EXPECT_TRUE(platform.screen().hasAdvert());
    frames(1);
    EXPECT_EQ(ending, "watched");
    EXPECT_FALSE(platform.screen().hasAdvert());
}

}  // namespace
}  // namespace cs
