/*
 * Checks how the sandbox platform behaves once adverts and sign-in are handed to a player instead
 * of a script. Requests go through services_, the platform's clock moves when a test advances it,
 * and results wait in queue_ until delivered, so a handler is heard only after request, advance
 * and deliver in that order. What the services were asked is read back from transcript_. The last
 * tests leave the platform aside and drive the timers and the on-disk games record directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/sandbox/SandboxPlatform.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

// The sandbox handed to the player, without an engine: the test runs the clock itself.
class PlayerSandboxTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so config_, transcript_ and queue_ must stay
    // declared above platform_, which is given all three, and services_ below it. Destruction runs
    // in reverse, so the platform goes before its queue and transcript.
    explicit PlayerSandboxTest(GameConfig config = defaultGameConfig())
        : config_(std::move(config)),
          platform_(std::make_unique<SandboxPlatform>(transcript_, queue_, config_)),
          services_(platform_->services()) {}

    // `seconds` of the game's real time, then the notifications they brought.
    void pass(double seconds) {
        // Timers that run here may post to the queue, so delivery has to come second; otherwise a
        // fill due now would stay unheard until the next call.
        platform_->advance(seconds);
        queue_.deliver();
    }

    // Keeps the text of the latest Call entry; other kinds leave it unchanged, and with no call
    // the result is empty.
    std::string lastCall() const {
        std::string last;
        for (const TranscriptEntry& entry : transcript_.entries()) {
            last = entry.kind == TranscriptKind::Call ? entry.text : last;
        }
        return last;
    }

    GameConfig config_;
    Transcript transcript_;
    MainThreadQueue queue_;
    std::unique_ptr<SandboxPlatform> platform_;
    PlatformServices services_;
};

TEST_F(PlayerSandboxTest, ARewardedVideoAskedForIsLoadedOneSecondLaterAndOnlyOnce) {
    platform_->handOverAds();
    RewardedPlacement* ad = services_.adMob.rewarded("Rewarded Ad");
    int loaded = 0;
    ad->setLoadedHandler([&] { ++loaded; });
    ad->load();
    ad->load();  // asked again while on its way: still one fill
    // The fill is due at 1 s. At 0.99 s nothing is loaded, the 0.01 s below reaches the mark, and
    // 5 s more would reveal a second fill from the repeated load.
    pass(0.99);
    EXPECT_EQ(loaded, 0);
    ad->showIfLoaded();
    EXPECT_EQ(lastCall(), "admob.rewarded.show (nothing loaded)");
    pass(0.01);
    EXPECT_EQ(loaded, 1);
    pass(5);
    EXPECT_EQ(loaded, 1);
    ad->showIfLoaded();
    EXPECT_EQ(lastCall(), "admob.rewarded.show");
    EXPECT_EQ(platform_->screen().advert(), "admob rewarded");
}

TEST_F(PlayerSandboxTest, ScriptedUntilHandedOverThenALoadStillUnansweredIsFilled) {
    InterstitialPlacement* ad = services_.adMob.interstitial("Interstitial Ad");
    int loaded = 0;
    ad->setLoadedHandler([&] { ++loaded; });
    ad->load();
    pass(10);
    EXPECT_EQ(loaded, 0);  // the script decides, and it said nothing
    // The 10 s already spent do not count: the one-second wait starts at the hand-over, so it is
    // still open after 0.5 s and ends after 1 s.
    platform_->handOverAds();
    pass(0.5);
    EXPECT_EQ(loaded, 0);
    pass(0.5);
    EXPECT_EQ(loaded, 1);
}

TEST_F(PlayerSandboxTest, BannersShowOnceTheirFillArrivesAndNotWhenHiddenMeanwhile) {
    platform_->handOverAds();
    services_.adMob.banner("Banner Ad")->load();
    services_.adMob.banner("Banner Ad 02")->load();
    // Hidden while its fill is on the way, so the arrival at 1 s must not bring this banner back.
    services_.adMob.banner("Banner Ad 02")->hide();
    EXPECT_FALSE(platform_->adMob().bannerShown("Banner Ad"));
    pass(1);
    EXPECT_TRUE(platform_->adMob().bannerShown("Banner Ad"));
    EXPECT_FALSE(platform_->adMob().bannerShown("Banner Ad 02"));
}

TEST_F(PlayerSandboxTest, OrbisPlacementsAreReadyASecondAfterTheInitialisationAndEachShow) {
    platform_->handOverAds();
    services_.orbisAds.initialize(config_.aSOrbisAdsID);
    EXPECT_FALSE(services_.orbisAds.isReady("rewardedVideo"));
    pass(1);
    EXPECT_TRUE(services_.orbisAds.isReady("rewardedVideo"));
    EXPECT_TRUE(services_.orbisAds.isReady("default"));
    services_.orbisAds.show("rewardedVideo");
    EXPECT_FALSE(services_.orbisAds.isReady("rewardedVideo"));
    pass(1);
    EXPECT_TRUE(services_.orbisAds.isReady("rewardedVideo"));
}

TEST_F(PlayerSandboxTest, AWatchedCardPaysThroughTheNetworksOwnRewardPath) {
    platform_->handOverAds();
    RewardedPlacement* ad = services_.adMob.rewarded("Rewarded Ad");
    int rewards = 0;
    ad->setRewardEarnedHandler([&] { ++rewards; });
    ad->load();
    pass(1);
    ad->showIfLoaded();
    platform_->screen().finish(AdEnding::Skipped);
    queue_.deliver();
    EXPECT_EQ(rewards, 0);
    ad->load();
    pass(1);
    ad->showIfLoaded();
    platform_->screen().finish(AdEnding::Watched);
    queue_.deliver();
    EXPECT_EQ(rewards, 1);
}

GameConfig neverFilling() {
    GameConfig config = defaultGameConfig();
    config.adMobFill.never = true;
    config.orbisAdsFill.never = true;
    config.startAppFill.never = true;
    return config;
}

class NeverFillingTest : public PlayerSandboxTest {
  protected:
    NeverFillingTest() : PlayerSandboxTest(neverFilling()) {}
};

TEST_F(NeverFillingTest, EveryLoadFailsAtOnceAndNothingIsEverReady) {
    platform_->handOverAds();
    RewardedPlacement* ad = services_.adMob.rewarded("Rewarded Ad");
    int failed = 0;
    ad->setFailedToLoadHandler([&] { ++failed; });
    ad->load();
    // Delivery alone is enough: the failure is already queued and needs no time to pass.
    queue_.deliver();
    EXPECT_EQ(failed, 1);
    services_.orbisAds.initialize(config_.aSOrbisAdsID);
    services_.adMob.banner("Banner Ad")->load();
    pass(3600);
    ad->showIfLoaded();
    EXPECT_EQ(lastCall(), "admob.rewarded.show (nothing loaded)");
    EXPECT_FALSE(services_.orbisAds.isReady("rewardedVideo"));
    EXPECT_FALSE(platform_->adMob().bannerShown("Banner Ad"));
}

TEST_F(PlayerSandboxTest, TheSignInWaitsForThePlayersAnswer) {
    platform_->handOverGames();
    services_.gamesService.activate();
    std::vector<bool> answers;
    const auto record = [&](bool success) { answers.push_back(success); };
    services_.gamesService.authenticate(record);
    // A minute without an answer settles nothing; the callback needs answerSignIn() and then a
    // delivery.
    pass(60);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(platform_->gamesService().signInAsked());
    platform_->gamesService().answerSignIn(false);
    queue_.deliver();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(services_.gamesService.isAuthenticated());

    services_.gamesService.authenticate(record);
    platform_->gamesService().answerSignIn(true);
    queue_.deliver();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(services_.gamesService.isAuthenticated());
    services_.gamesService.authenticate(record);  // signed in: no dialog
    EXPECT_FALSE(platform_->gamesService().signInAsked());
}

// a and b are due at 1 in the order asked, n at 1 + 0.5 = 1.5, c at 2 and late at 1 + 5 = 6. The
// second advance ends at 0.999 + 1.001 = 2, giving "abnc". Nested calls count from their parent's
// due time; counted from the end of the advance, n would fall at 2.5 and be missing.
TEST(SandboxTimers, CallsRunInTimeOrderFirstAskedFirstOnATieAndNestedOnesWhenDue) {
    SandboxTimers timers;
    std::string order;
    timers.after(2, [&] { order += "c"; });
    timers.after(1, [&] {
        order += "a";
        timers.after(0.5, [&] { order += "n"; });
        timers.after(5, [&] { order += "late"; });
    });
    timers.after(1, [&] { order += "b"; });
    timers.advance(0.999);
    EXPECT_EQ(order, "");
    timers.advance(1.001);
    EXPECT_EQ(order, "abnc");
}

class GamesRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Named after the running test so that tests do not share a record, and emptied first
        // because an interrupted run may have left files behind.
        folder_ = fs::temp_directory_path() /
                  ("carstunts-playgames-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    Transcript transcript_;
    fs::path folder_;
};

TEST_F(GamesRecordTest, UnlockedAchievementsAndBestScoresAreThereInTheNextRun) {
    {
        SandboxGamesRecord record(transcript_, folder_);
        record.unlock("ach_a");
        record.unlock("ach_b");
        for (int score = 1; score <= 12; ++score) {
            record.score(score * 100);
        }
    }
    SandboxGamesRecord again(transcript_, folder_);
    EXPECT_TRUE(again.unlocked("ach_a"));
    EXPECT_TRUE(again.unlocked("ach_b"));
    EXPECT_FALSE(again.unlocked("ach_c"));
    // Twelve scores, 100 to 1200, went in; the ten highest are kept in falling order, so 100 and
    // 200 drop out.
    const std::vector<std::int64_t> best{1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300};
    EXPECT_EQ(again.bestScores(), best);
    EXPECT_TRUE(transcript_.entries().empty());
}

TEST_F(GamesRecordTest, ADamagedRecordKeepsWhatItCanRead) {
    // Bad lines are skipped one by one: a negative score, a number too large for 64 bits, an
    // unknown word and an achievement without an id. The good lines between them still count,
    // which leaves ach_a and 70.
    std::ofstream(folder_ / "playgames.txt")
        << "achievement ach_a\nscore -5\nscore 99999999999999999999\nnonsense\nscore 70\n"
           "achievement\n";
    SandboxGamesRecord record(transcript_, folder_);
    EXPECT_TRUE(record.unlocked("ach_a"));
    EXPECT_EQ(record.bestScores(), std::vector<std::int64_t>{70});
}

TEST_F(GamesRecordTest, AFolderThatCannotBeWrittenIsOneLogLineAndTheRunKeepsItsRecord) {
    fs::create_directories(folder_ / "playgames.txt");  // a folder where the file should be
    SandboxGamesRecord record(transcript_, folder_);
    record.unlock("ach_a");
    record.unlock("ach_b");
    EXPECT_TRUE(record.unlocked("ach_b"));
    std::size_t cannotWrite = 0;
    for (const TranscriptEntry& entry : transcript_.entries()) {
        cannotWrite += entry.text.find("cannot write") != std::string::npos ? 1 : 0;
    }
    // Both unlocks fail to reach the disk, yet the complaint is logged once and the record in
    // memory stays usable.
    EXPECT_EQ(cannotWrite, 1u);
}

}  // namespace
}  // namespace cs
