// The long-lived advertising components over the sandboxed networks: who hears a watched video,
// and how often what StartApp reports is logged.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdManager.h"
#include "ads/StartAppADS.h"
#include "app/host/GameSession.h"
#include "engine/Scene.h"
#include "rewards/RewardManager.h"

namespace cs {
namespace {

// Each test builds a scene from a count of managers, reports an advert's outcome through the
// scripted platform and reads the engine's transcript to see which calls and log lines followed.
// start() has to come first: it registers and loads the scene, runs two frames and then marks the
// transcript, so entries() and count() leave out whatever starting up wrote. A script line is
// followed by frames(), which gives the components a turn to hear of it. The counts here default
// to one ad manager, one reward manager and no StartApp adapter, and a test names only what it
// changes.
struct Managers {
    int adManagers = 1;
    int rewardManagers = 1;
    int startAppAdapters = 0;
};

SessionOptions inMemory() {
    SessionOptions options;
    options.memorySave = true;
    return options;
}

class ManagersTest : public ::testing::Test {
  protected:
    // A scene of just these managers, built and started.
    void start(Managers managers) {
        // The counts are captured by value because the scene registry keeps this builder, which
        // must not depend on the parameter of the call that registered it.
        engine().scenes().registerScene("Managers", [managers](Scene& scene) {
            for (int i = 0; i < managers.adManagers; ++i) {
                scene.createObject("AdManager").AddComponent<AdManager>();
            }
            for (int i = 0; i < managers.rewardManagers; ++i) {
                scene.createObject("RewardManager").AddComponent<RewardManager>();
            }
            for (int i = 0; i < managers.startAppAdapters; ++i) {
                scene.createObject("StartAppADS").AddComponent<StartAppADS>();
            }
        });
        engine().scenes().LoadScene("Managers");
        frames(2);
        engine().transcript().mark();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            session_.frame();
        }
    }
    void script(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        std::string error;
        // A fatal assertion leaves only this helper, so after a refused line the calling test
        // still runs on with the failure recorded.
        ASSERT_TRUE(session_.platform().command(words, error)) << line << ": " << error;
    }
    // A rewarded AdMob video watched to its end, as the game hears it.
    void watchRewardedVideo() {
        script("ads admob rewarded earned");
        frames(1);
    }

    Engine& engine() { return session_.engine(); }
    // The transcript's entries of that kind since the last mark, in order.
    std::vector<std::string> entries(TranscriptKind kind) {
        std::vector<std::string> texts;
        for (const TranscriptEntry& entry : engine().transcript().entries()) {
            if (entry.kind == kind) {
                texts.push_back(entry.text);
            }
        }
        return texts;
    }
    // Whole entries are compared, not parts of them: "RewardManager.ManageAllRewards(3)" does not
    // count towards "RewardManager.ManageAllRewards(0)".
    int count(TranscriptKind kind, std::string_view text) {
        int found = 0;
        for (const std::string& entry : entries(kind)) {
            found += entry == text ? 1 : 0;
        }
        return found;
    }

    GameSession session_{inMemory()};
};

constexpr std::string_view kLostReward = "AdManager: no reward manager; the reward is not paid";

TEST_F(ManagersTest, AWatchedVideoIsPaidRightAfterTheAdManagerReportsIt) {
    start({});
    // The type is set after start(), through the reference the engine's state gives. It comes back
    // as the 3 in the expected call, while the tests that leave it alone expect 0.
    RewardManager::RewardType(engine()) = 3;
    watchRewardedVideo();
    // Comparing the whole list checks the order and also that no other call was made in between or
    // afterwards.
    EXPECT_EQ(entries(TranscriptKind::Call),
              (std::vector<std::string>{"AdManager.RewardedAdReward",
                                        "RewardManager.ManageAllRewards(3)"}));
    EXPECT_EQ(count(TranscriptKind::Log, kLostReward), 0);
}

TEST_F(ManagersTest, DuplicateManagersNeitherListenNorPay) {
    start({.adManagers = 2, .rewardManagers = 2});
    watchRewardedVideo();
    // With two of each manager, a duplicate that listened would make this 2, and a duplicate that
    // paid would do the same to the count below.
    EXPECT_EQ(count(TranscriptKind::Call, "AdManager.RewardedAdReward"), 1);
    EXPECT_EQ(count(TranscriptKind::Call, "RewardManager.ManageAllRewards(0)"), 1);
}

TEST_F(ManagersTest, WithoutARewardManagerTheLostRewardIsLoggedOnce) {
    start({.rewardManagers = 0});
    watchRewardedVideo();
    watchRewardedVideo();
    EXPECT_EQ(count(TranscriptKind::Call, "AdManager.RewardedAdReward"), 2);
    EXPECT_EQ(count(TranscriptKind::Log, kLostReward), 1);
}

TEST_F(ManagersTest, ARewardManagerThatIsGoneIsNoLongerPaid) {
    start({});
    // The frame after Destroy lets the removal take effect before the video is reported. The ad
    // manager then has to behave as in a scene that never had a reward manager.
    engine().Destroy(RewardManager::Instance(engine())->gameObject());
    frames(1);
    watchRewardedVideo();
    EXPECT_EQ(count(TranscriptKind::Call, "RewardManager.ManageAllRewards(0)"), 0);
    EXPECT_EQ(count(TranscriptKind::Log, kLostReward), 1);
}

TEST_F(ManagersTest, StartAppReportsAreLoggedOnceHoweverManyAdaptersStarted) {
    start({.startAppAdapters = 2});
    engine().scenes().findObjectOfType<StartAppADS>()->ShowOfferwall();
    // These frames let the advert be received and displayed before the script ends it, which gives
    // the order of the log below.
    frames(2);
    script("ads finish watched");
    frames(1);
    // Two adapters have started but one advert is shown. If both adapters logged it, each text
    // would appear twice and the list would hold eight entries instead of four.
    EXPECT_EQ(entries(TranscriptKind::Log),
              (std::vector<std::string>{"Ad received", "Ad Displayed", "Rewarded Video Completed",
                                        "Ad Hidden"}));
    EXPECT_EQ(count(TranscriptKind::Call, "startapp.show"), 1);
}

}  // namespace
}  // namespace cs
