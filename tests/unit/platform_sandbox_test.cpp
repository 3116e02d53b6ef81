/*
 * Drives the sandbox platform by script: a test calls a service as the game would, feeds command
 * lines to the platform to decide what the outside world answers, and then delivers the queue so
 * that handlers and listeners hear of it. Two things are checked throughout, the notifications
 * received and the calls recorded in the transcript. State such as readiness changes as soon as a
 * command runs, while notifications wait for delivery, so many tests look both before and after
 * it. Later fixtures repeat this with identifiers blanked out, and the last tests check which
 * command lines are accepted or refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/sandbox/SandboxPlatform.h"

namespace cs {
namespace {

// Splits on any run of whitespace, so no word is ever empty. An empty line gives an empty vector,
// which is how the "empty command" case below is reached.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

class SandboxTest : public ::testing::Test {
  protected:
    // Derived fixtures pass a changed config here because the platform reads it while being built;
    // altering config_ in their own constructor body would come too late for the lines logged at
    // construction.
    explicit SandboxTest(GameConfig config = defaultGameConfig())
        : config_(std::move(config)),
          platform_(std::make_unique<SandboxPlatform>(transcript_, queue_, config_)),
          services_(platform_->services()) {}

    void run(const std::string& line) {
        std::string error;
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // test goes on after a refused command. The message carries the line and the platform's
        // error to make clear which command it was.
        ASSERT_TRUE(platform_->command(wordsOf(line), error)) << line << ": " << error;
    }

    // Copies the texts of one kind in the order they were recorded, so comparing the whole list
    // also checks the order and that nothing extra was recorded.
    std::vector<std::string> entries(TranscriptKind kind) const {
        std::vector<std::string> texts;
        for (const TranscriptEntry& entry : transcript_.entries()) {
            if (entry.kind == kind) {
                texts.push_back(entry.text);
            }
        }
        return texts;
    }
    std::vector<std::string> calls() const { return entries(TranscriptKind::Call); }
    // Empty before the first call. The text is copied into the result while the temporary vector
    // still exists.
    std::string lastCall() const { return calls().empty() ? "" : calls().back(); }

    GameConfig config_;
    Transcript transcript_;
    MainThreadQueue queue_;
    std::unique_ptr<SandboxPlatform> platform_;
    PlatformServices services_;
};

using Strings = std::vector<std::string>;

// --- AdMob ---------------------------------------------------------------------------------

TEST_F(SandboxTest, InterstitialIsLoadedForOneShowAndTheGameHearsOfItOnlyAtDelivery) {
    InterstitialPlacement* ad = services_.adMob.interstitial("Interstitial Ad");
    ASSERT_NE(ad, nullptr);
    int loaded = 0;
    ad->setLoadedHandler([&] { ++loaded; });

    ad->showIfLoaded();
    EXPECT_EQ(lastCall(), "admob.interstitial.show (nothing loaded)");

    // The advert counts as loaded from here on, but the game's handler runs only when the queue is
    // delivered.
    run("ads admob interstitial loaded");
    EXPECT_EQ(loaded, 0);
    queue_.deliver();
    EXPECT_EQ(loaded, 1);

    ad->showIfLoaded();
    EXPECT_EQ(lastCall(), "admob.interstitial.show");
    EXPECT_EQ(platform_->screen().advert(), "admob interstitial");
    // The earlier show used up the loaded advert. In scripted mode load() is merely recorded and
    // brings no fill by itself, so the show after it finds nothing until another "loaded" command.
    ad->load();
    ad->showIfLoaded();
    EXPECT_EQ(calls(),
              (Strings{"admob.interstitial.show (nothing loaded)", "admob.interstitial.show",
                       "admob.interstitial.load", "admob.interstitial.show (nothing loaded)"}));
}

TEST_F(SandboxTest, InterstitialFailingToLoadIsReportedAndLeavesNothingToShow) {
    InterstitialPlacement* ad = services_.adMob.interstitial("Interstitial Ad");
    int failed = 0;
    ad->setFailedToLoadHandler([&] { ++failed; });
    run("ads admob interstitial loaded");
    // Given before the first result is delivered, the failure takes back the advert that was
    // already loaded, so the later show has nothing to present.
    run("ads admob interstitial failed");
    queue_.deliver();
    EXPECT_EQ(failed, 1);
    ad->showIfLoaded();
    EXPECT_EQ(lastCall(), "admob.interstitial.show (nothing loaded)");
}

TEST_F(SandboxTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    RewardedPlacement* ad = services_.adMob.rewarded("Rewarded Ad");
    ASSERT_NE(ad, nullptr);
    int rewards = 0;
    ad->setRewardEarnedHandler([&] { ++rewards; });

    run("ads admob rewarded loaded");
    ad->showIfLoaded();
    // Skipping ends the advert without a reward. The show has also used up the load, which is why
    // the script must load again for the second round.
    run("ads finish skipped");
    queue_.deliver();
    EXPECT_EQ(rewards, 0);

    run("ads admob rewarded loaded");
    ad->showIfLoaded();
    run("ads finish watched");
    EXPECT_EQ(rewards, 0);
    queue_.deliver();
    EXPECT_EQ(rewards, 1);

    // Pays without any advert being shown, so the total goes from 1 to 2. The command leaves no
    // entry among the calls, unlike "ads finish", which is recorded.
    run("ads admob rewarded earned");
    queue_.deliver();
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(calls(), (Strings{"admob.rewarded.show", "ads.finish skipped", "admob.rewarded.show",
                                "ads.finish watched"}));
}

TEST_F(SandboxTest, BannersAreFoundByNameAndRecordTheirName) {
    BannerPlacement* banner = services_.adMob.banner("Banner Ad 02");
    ASSERT_NE(banner, nullptr);
    // With adverts left to the script, a banner is up as soon as load() returns; no command,
    // delivery or waiting time is needed.
    banner->load();
    EXPECT_TRUE(platform_->adMob().bannerShown("Banner Ad 02"));
    banner->hide();
    EXPECT_FALSE(platform_->adMob().bannerShown("Banner Ad 02"));
    EXPECT_EQ(calls(),
              (Strings{"admob.banner.load Banner Ad 02", "admob.banner.hide Banner Ad 02"}));

    // Lookups go by kind as well as by name: each of these names belongs to a placement of a
    // different kind, and the answer is null, not a placement of the wrong type.
    EXPECT_EQ(services_.adMob.banner("Interstitial Ad"), nullptr);
    EXPECT_EQ(services_.adMob.interstitial("Rewarded Ad"), nullptr);
    EXPECT_EQ(services_.adMob.rewarded("Banner Ad"), nullptr);
}

TEST_F(SandboxTest, InitialisationCompletesOnTheNextDelivery) {
    bool done = false;
    services_.adMob.initialize([&] { done = true; });
    EXPECT_FALSE(done);
    queue_.deliver();
    EXPECT_TRUE(done);
    EXPECT_EQ(calls(), Strings{"admob.initialize"});
}

// --- Orbis Ads -----------------------------------------------------------------------------

struct RecordingOrbisListener : OrbisAdsListener {
    void OnOrbisAdsReady(const std::string& p) override { heard.push_back("ready " + p); }
    void OnOrbisAdsDidError(const std::string& m) override { heard.push_back("error " + m); }
    void OnOrbisAdsDidStart(const std::string& p) override { heard.push_back("start " + p); }
    void OnOrbisAdsDidFinish(const std::string& p, OrbisShowResult r) override {
        // Indexed by the enumerator's numeric value, so the order of these names has to match the
        // order of OrbisShowResult.
        const char* names[] = {"Finished", "Skipped", "Failed"};
        heard.push_back("finish " + p + " " + names[static_cast<int>(r)]);
    }
    Strings heard;
};

class OrbisTest : public SandboxTest {
  protected:
    // The listener is set before initialize() so that it can hear anything the start brings. It is
    // passed by pointer and must outlive every delivery that may still reach it, which holds here
    // because tests deliver within their own body.
    OrbisTest() {
        services_.orbisAds.setListener(&listener_);
        services_.orbisAds.initialize(config_.aSOrbisAdsID);
    }
    RecordingOrbisListener listener_;
};

TEST_F(OrbisTest, SupportedButNothingReadyUntilTheScriptSaysSo) {
    EXPECT_TRUE(services_.orbisAds.isSupported());
    EXPECT_FALSE(services_.orbisAds.isReady());
    EXPECT_FALSE(services_.orbisAds.isReady("rewardedVideo"));
    run("ads orbis ready rewardedVideo yes");
    EXPECT_TRUE(services_.orbisAds.isReady("rewardedVideo"));
    // Without a name, isReady() asks about the "default" placement, so readiness of
    // "rewardedVideo" does not count for it.
    EXPECT_FALSE(services_.orbisAds.isReady());
    EXPECT_TRUE(listener_.heard.empty());
    queue_.deliver();
    EXPECT_EQ(listener_.heard, Strings{"ready rewardedVideo"});
    run("ads orbis supported no");
    EXPECT_FALSE(services_.orbisAds.isSupported());
    EXPECT_EQ(calls(), Strings{"orbis.initialize sandbox-orbis-game"});
}

TEST_F(SandboxTest, OrbisPlacementsAreReadyOnlyOnceTheNetworkIsInitialised) {
    RecordingOrbisListener listener;
    services_.orbisAds.setListener(&listener);
    // Readiness given before initialisation is remembered but has no effect yet. initialize() then
    // makes it visible at once, and the listener hears of it a single time at the next delivery.
    run("ads orbis ready default yes");
    EXPECT_FALSE(services_.orbisAds.isReady());
    services_.orbisAds.initialize("sandbox-orbis-game");
    EXPECT_TRUE(services_.orbisAds.isReady());
    queue_.deliver();
    EXPECT_EQ(listener.heard, Strings{"ready default"});
}

// One way for an advert to end: the placement shown, the word given to "ads finish", and the line
// the listener should note for it.
struct FinishCase {
    std::string placement;
    std::string ending;
    std::string heard;
};

class OrbisFinishTest : public OrbisTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(OrbisFinishTest, TheEndingReachesTheListenerWithItsPlacement) {
    const FinishCase& c = GetParam();
    run("ads orbis ready " + c.placement + " yes");
    // Gets the "ready" notification out of the way, so the final comparison holds just the start
    // and the finish.
    queue_.deliver();
    listener_.heard.clear();

    // Uses the overload without a name for the default placement, so both forms of show() are
    // covered and must record the placement's name alike.
    if (c.placement == "default") {
        services_.orbisAds.show();
    } else {
        services_.orbisAds.show(c.placement);
    }
    EXPECT_EQ(lastCall(), "orbis.show " + c.placement);
    // Showing takes the readiness away immediately, before the advert has ended.
    EXPECT_FALSE(services_.orbisAds.isReady(c.placement));
    run("ads finish " + c.ending);
    EXPECT_TRUE(listener_.heard.empty());
    queue_.deliver();
    EXPECT_EQ(listener_.heard, (Strings{"start " + c.placement, c.heard}));
    EXPECT_EQ(lastCall(), "ads.finish " + c.ending);
}

// The listener's word differs from the script's: "watched" is heard as Finished, "skipped" as
// Skipped and "failed" as Failed. Watched is tried on both placements to show that the name is
// carried through and not fixed.
INSTANTIATE_TEST_SUITE_P(
    Endings, OrbisFinishTest,
    ::testing::Values(FinishCase{"default", "watched", "finish default Finished"},
                      FinishCase{"rewardedVideo", "watched", "finish rewardedVideo Finished"},
                      FinishCase{"rewardedVideo", "skipped", "finish rewardedVideo Skipped"},
                      FinishCase{"default", "failed", "finish default Failed"}));

TEST_F(OrbisTest, ShowingAPlacementThatIsNotReadyReportsAnError) {
    services_.orbisAds.show("rewardedVideo");
    EXPECT_EQ(lastCall(), "orbis.show rewardedVideo (not ready)");
    EXPECT_FALSE(platform_->screen().hasAdvert());
    queue_.deliver();
    ASSERT_EQ(listener_.heard.size(), 1u);
    // A result of 0 from rfind() with start position 0 means the text begins with "error ". The
    // rest of the message is left open on purpose of this check, so its wording can change.
    EXPECT_EQ(listener_.heard[0].rfind("error ", 0), 0u);
}

TEST_F(OrbisTest, ANotificationForAClearedListenerIsDropped) {
    run("ads orbis ready default yes");
    services_.orbisAds.show();
    // By now the ready and start notifications are both queued. The listener is looked up at
    // delivery and not when they were posted, so neither arrives.
    services_.orbisAds.clearListener();
    queue_.deliver();
    EXPECT_TRUE(listener_.heard.empty());
}

TEST_F(OrbisTest, FinishingWithNothingOnScreenDoesNothing) {
    run("ads finish watched");
    EXPECT_EQ(lastCall(), "ads.finish (no advert on screen)");
    // The command is accepted and recorded, but it posts nothing, since there is no advert whose
    // ending could be reported.
    EXPECT_TRUE(queue_.empty());

    run("ads orbis ready default yes");
    services_.orbisAds.show();
    run("ads finish watched");
    // The first finish has already taken the advert off the screen, so the second adds no second
    // "finish" for the listener.
    run("ads finish watched");
    queue_.deliver();
    EXPECT_EQ(listener_.heard,
              (Strings{"ready default", "start default", "finish default Finished"}));
}

TEST_F(OrbisTest, AnAdvertShownOverAnotherTakesTheFinish) {
    RewardedPlacement* rewarded = services_.adMob.rewarded("Rewarded Ad");
    int rewards = 0;
    rewarded->setRewardEarnedHandler([&] { ++rewards; });
    run("ads orbis ready default yes");
    run("ads admob rewarded loaded");
    services_.orbisAds.show();
    // The screen holds one advert at a time. The rewarded video replaces the Orbis one, so the
    // finish pays the reward and the Orbis listener hears a start without a matching finish.
    rewarded->showIfLoaded();
    run("ads finish watched");
    queue_.deliver();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(listener_.heard, (Strings{"ready default", "start default"}));
}

// --- StartApp ------------------------------------------------------------------------------

struct RecordingStartAppListener : StartAppAdEventListener,
                                   StartAppAdDisplayListener,
                                   StartAppVideoListener {
    // One object plays all three listener roles and writes into a single list, which lets a test
    // check the order of events across the separate interfaces.
    void onReceiveAd() override { heard.push_back("received"); }
    void onFailedToReceiveAd(const std::string&) override { heard.push_back("failed"); }
    void adHidden() override { heard.push_back("hidden"); }
    void adDisplayed() override { heard.push_back("displayed"); }
    void adClicked() override { heard.push_back("clicked"); }
    void onVideoCompleted() override { heard.push_back("video completed"); }
    Strings heard;
};

TEST_F(SandboxTest, StartAppOfferwallArrivesIsShownAndEnds) {
    RecordingStartAppListener listener;
    services_.startApp.registerVideoListener(&listener);
    services_.startApp.loadAd(StartAppAdMode::Offerwall, &listener);
    // Too early: the offerwall asked for on the line above becomes available only with the
    // delivery, so this show finds nothing loaded.
    services_.startApp.showAd(&listener);
    EXPECT_EQ(lastCall(), "startapp.show (nothing loaded)");
    queue_.deliver();
    EXPECT_EQ(listener.heard, Strings{"received"});

    services_.startApp.showAd(&listener);
    run("ads finish watched");
    queue_.deliver();
    // The ending reaches two listeners: completion goes to the video listener registered at the
    // start, and only then is the display listener told that the advert is hidden.
    EXPECT_EQ(listener.heard, (Strings{"received", "displayed", "video completed", "hidden"}));
    EXPECT_EQ(calls(), (Strings{"startapp.load offerwall", "startapp.show (nothing loaded)",
                                "startapp.show", "ads.finish watched"}));
}

TEST_F(SandboxTest, StartAppWithoutFillReportsTheFailure) {
    RecordingStartAppListener listener;
    run("ads startapp fill no");
    services_.startApp.loadAd(StartAppAdMode::Offerwall, &listener);
    queue_.deliver();
    EXPECT_EQ(listener.heard, Strings{"failed"});
    // Loading and showing also work without a listener. The lack of fill then shows only in the
    // transcript, through the failed show.
    services_.startApp.loadAd();
    queue_.deliver();
    services_.startApp.showAd();
    EXPECT_EQ(lastCall(), "startapp.show (nothing loaded)");
}

TEST_F(SandboxTest, StartAppBannersKeepTheirTypeByPosition) {
    StartApp& startApp = services_.startApp;
    startApp.addBanner(StartAppBannerType::Standard, StartAppBannerPosition::Bottom);
    EXPECT_EQ(startApp.bannerAt(StartAppBannerPosition::Bottom), StartAppBannerType::Standard);
    EXPECT_FALSE(startApp.hasBanner(StartAppBannerPosition::Top));
    // A position holds one banner, so adding a second at the bottom replaces the type of the
    // first. Both additions are still recorded, and a single removal clears the position.
    startApp.addBanner(StartAppBannerType::Automatic, StartAppBannerPosition::Bottom);
    EXPECT_EQ(startApp.bannerAt(StartAppBannerPosition::Bottom), StartAppBannerType::Automatic);
    startApp.removeBanner(StartAppBannerPosition::Bottom);
    EXPECT_FALSE(startApp.hasBanner(StartAppBannerPosition::Bottom));
    EXPECT_EQ(calls(),
              (Strings{"startapp.banner.add standard bottom",
                       "startapp.banner.add automatic bottom", "startapp.banner.remove bottom"}));
}

// --- Games service, package query, dialog ---------------------------------------------------

TEST_F(SandboxTest, SignInCompletesAtDeliveryAndReportsNeedIt) {
    GamesService& games = services_.gamesService;
    std::vector<bool> results;
    auto record = [&](bool ok) { results.push_back(ok); };

    // Made before signing in, so this report will fail, although the call is recorded all the
    // same.
    games.reportScore("lb", 1200, record);
    games.activate();
    games.authenticate(record);
    EXPECT_FALSE(games.isAuthenticated());
    queue_.deliver();
    EXPECT_TRUE(games.isAuthenticated());

    games.reportProgress("achievement_buy_car_02", 100.0, record);
    // Affects only the reports made after it: the progress report above is still undelivered but
    // keeps its success. The four results are therefore false for the early score, true for the
    // sign-in, true for the progress and false for the last score.
    run("gpg reports fail");
    games.reportScore("lb", 1200, record);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    queue_.deliver();
    EXPECT_EQ(results, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(calls(),
              (Strings{"playgames.score lb 1200", "playgames.activate", "playgames.authenticate",
                       "playgames.report achievement_buy_car_02", "playgames.score lb 1200"}));
}

TEST_F(SandboxTest, SignInFailsWhenTheScriptSaysSoOrBeforeActivation) {
    std::vector<bool> results;
    // Fails because activate() has not been called yet. The second attempt comes after activation
    // and fails for the other reason, the script's order, so the two false results have different
    // causes.
    services_.gamesService.authenticate([&](bool ok) { results.push_back(ok); });
    services_.gamesService.activate();
    run("gpg signin fail");
    services_.gamesService.authenticate([&](bool ok) { results.push_back(ok); });
    queue_.deliver();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_FALSE(services_.gamesService.isAuthenticated());
}

TEST_F(SandboxTest, PackageQueryAnswersForTheGamesAppAsScripted) {
    PackageQuery& query = services_.packageQuery;
    const std::string app = config_.gamesAppPackage;
    EXPECT_EQ(query.launchIntent(app).status, LaunchIntentStatus::Found);
    // Only the package named in the config counts as installed; for other names the answer is
    // NotFound even while the games app is found.
    EXPECT_EQ(query.launchIntent("com.example.other").status, LaunchIntentStatus::NotFound);
    run("gpg installed no");
    EXPECT_EQ(query.launchIntent(app).status, LaunchIntentStatus::NotFound);
    run("gpg installed error");
    const LaunchIntentResult failed = query.launchIntent(app);
    EXPECT_EQ(failed.status, LaunchIntentStatus::Error);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ(lastCall(), "package.query com.google.android.play.games");
}

TEST_F(SandboxTest, DialogAnswerReachesCurrentSubscribersOnDelivery) {
    NativeDialog& dialog = services_.nativeDialog;
    Strings heard;
    const DialogSubscription first = dialog.subscribe(
        [&](DialogAnswer a) { heard.push_back(a == DialogAnswer::Yes ? "1 yes" : "1 no"); });
    dialog.subscribe(
        [&](DialogAnswer a) { heard.push_back(a == DialogAnswer::Yes ? "2 yes" : "2 no"); });

    dialog.show("Install GPG App", "Do you want ...?", "https://store/page");
    EXPECT_EQ(lastCall(), "dialog.show \"Install GPG App\"");
    ASSERT_TRUE(platform_->nativeDialog().onScreen());
    EXPECT_EQ(platform_->nativeDialog().onScreen()->link, "https://store/page");
    run("dialog yes");
    // Leaves after the answer was given but before it is delivered. Subscribers are read at
    // delivery, so the first one hears nothing and the second still gets its "yes".
    dialog.unsubscribe(first);
    EXPECT_TRUE(heard.empty());
    queue_.deliver();
    EXPECT_EQ(heard, Strings{"2 yes"});
    EXPECT_FALSE(platform_->nativeDialog().onScreen());
}

TEST_F(SandboxTest, ADialogAnswerGivenEarlyAnswersTheNextDialog) {
    Strings heard;
    services_.nativeDialog.subscribe(
        [&](DialogAnswer a) { heard.push_back(a == DialogAnswer::No ? "no" : "?"); });
    // No dialog is up, so the answer is kept and nobody is told at the following delivery. The
    // next show() uses it, and the subscriber hears "no" without another command.
    run("dialog no");
    queue_.deliver();
    EXPECT_TRUE(heard.empty());
    services_.nativeDialog.show("Install GPG App", "m", "l");
    queue_.deliver();
    EXPECT_EQ(heard, Strings{"no"});
}

// --- Review and analytics --------------------------------------------------------------------

struct ReviewCase {
    std::string command;
    ReviewError requestError;
    bool launched;
    ReviewError launchError;
};

class ReviewTest : public SandboxTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewTest, TheFlowEndsAsScripted) {
    const ReviewCase& c = GetParam();
    run("review " + c.command);
    std::shared_ptr<ReviewManager> manager = services_.inAppReview.createManager();
    std::vector<ReviewError> errors;
    manager->requestReviewFlow([&](ReviewError error, ReviewInfo info) {
        errors.push_back(error);
        if (error == ReviewError::None) {
            manager->launchReviewFlow(info, [&](ReviewError e) { errors.push_back(e); });
        }
    });
    EXPECT_TRUE(errors.empty());
    // The first delivery answers the request, and its handler asks for the launch from inside that
    // delivery. The launch's own answer may therefore need the second one.
    queue_.deliver();
    queue_.deliver();
    // The handlers append in order, so "ok" gives None, None, "launch-error" gives None,
    // LaunchFailed, and "request-error" gives RequestFailed alone.
    std::vector<ReviewError> expected{c.requestError};
    if (c.launched) {
        expected.push_back(c.launchError);
    }
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(calls(), c.launched ? (Strings{"review.request", "review.launch"})
                                  : Strings{"review.request"});
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ReviewTest,
    ::testing::Values(ReviewCase{"ok", ReviewError::None, true, ReviewError::None},
                      ReviewCase{"request-error", ReviewError::RequestFailed, false, {}},
                      ReviewCase{"launch-error", ReviewError::None, true,
                                 ReviewError::LaunchFailed}));

TEST_F(SandboxTest, AReviewManagerKeptPastThePlatformDoesNothing) {
    std::shared_ptr<ReviewManager> manager = services_.inAppReview.createManager();
    bool called = false;
    manager->requestReviewFlow([&](ReviewError, ReviewInfo) { called = true; });
    // One request is still unanswered when the platform goes, and its answer must be dropped at
    // delivery. The manager itself lives on through the shared pointer, and a request made
    // afterwards has to be harmless and stay silent too.
    platform_.reset();
    queue_.deliver();
    manager->requestReviewFlow([&](ReviewError, ReviewInfo) { called = true; });
    queue_.deliver();
    EXPECT_FALSE(called);
}

TEST_F(SandboxTest, AnalyticsRecordsEventsButNeverTheSecret) {
    services_.analytics.initialize({"game-key", "TOP-SECRET-123"});
    services_.analytics.designEvent("Player", 25);
    services_.analytics.designEvent("Age", 0.5);
    EXPECT_EQ(calls(), (Strings{"analytics.initialize", "analytics.design Player 25",
                                "analytics.design Age 0.5"}));
    // Looks through entries of every kind, not just calls, since a log line could give the secret
    // away as well.
    for (const TranscriptEntry& entry : transcript_.entries()) {
        EXPECT_EQ(entry.text.find("TOP-SECRET"), std::string::npos) << entry.text;
    }
}

// --- Unavailable services ------------------------------------------------------------------

GameConfig withoutIdentifiers() {
    GameConfig config = defaultGameConfig();
    config.adPlacements["Interstitial Ad"].unitId = "";
    config.adPlacements["Banner Ad Rect"].unitId = "";
    config.aSOrbisAdsID = "";
    config.startAppId = "";
    config.AchievementIDs[4] = "";
    return config;
}

class UnavailableTest : public SandboxTest {
  protected:
    UnavailableTest() : SandboxTest(withoutIdentifiers()) {}
};

TEST_F(UnavailableTest, EachUnavailableServiceIsLoggedOnceAtConstruction) {
    const Strings logs = entries(TranscriptKind::Log);
    ASSERT_EQ(logs.size(), 4u) << ::testing::PrintToString(logs);
    EXPECT_NE(logs[0].find("Banner Ad Rect, Interstitial Ad"), std::string::npos) << logs[0];
    EXPECT_NE(logs[1].find("orbis"), std::string::npos);
    EXPECT_NE(logs[2].find("startapp"), std::string::npos);
    EXPECT_NE(logs[3].find("achievement_buy_car_02"), std::string::npos);
    EXPECT_TRUE(calls().empty());
}

TEST_F(UnavailableTest, PlacementsWithoutAUnitIdAreNotFound) {
    EXPECT_EQ(services_.adMob.interstitial("Interstitial Ad"), nullptr);
    EXPECT_EQ(services_.adMob.banner("Banner Ad Rect"), nullptr);
    EXPECT_NE(services_.adMob.banner("Banner Ad"), nullptr);
    // The command is still valid without the placement, but it has nothing to act on and queues no
    // notification.
    run("ads admob interstitial loaded");
    EXPECT_TRUE(queue_.empty());
}

TEST_F(UnavailableTest, OrbisWithoutAGameIdIsNeverSupportedOrReady) {
    services_.orbisAds.initialize("anything");
    // Both commands are accepted, yet they cannot override the missing game id: support and
    // readiness stay false and the listener queue stays empty.
    run("ads orbis supported yes");
    run("ads orbis ready default yes");
    EXPECT_FALSE(services_.orbisAds.isSupported());
    EXPECT_FALSE(services_.orbisAds.isReady());
    EXPECT_TRUE(queue_.empty());
}

TEST_F(UnavailableTest, StartAppWithoutAnAppIdRecordsItsAbsenceOnce) {
    RecordingStartAppListener listener;
    services_.startApp.initialize();
    services_.startApp.showSplash();
    services_.startApp.loadAd(StartAppAdMode::Offerwall, &listener);
    services_.startApp.addBanner(StartAppBannerType::Standard, StartAppBannerPosition::Bottom);
    queue_.deliver();
    // Four different calls leave this one entry. The load does not even report a failure to its
    // listener, unlike a load that merely gets no fill.
    EXPECT_EQ(calls(), Strings{"startapp.unavailable"});
    EXPECT_FALSE(services_.startApp.hasBanner(StartAppBannerPosition::Bottom));
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(UnavailableTest, AReportForAnEmptyIdIsNotSentAndFails) {
    services_.gamesService.activate();
    services_.gamesService.authenticate({});
    queue_.deliver();
    // Sets aside what was recorded so far, here the activation and the sign-in, so that the check
    // for no calls at the end covers the two reports alone.
    transcript_.mark();
    std::vector<bool> results;
    services_.gamesService.reportProgress(config_.AchievementIDs[4], 100.0,
                                          [&](bool ok) { results.push_back(ok); });
    services_.gamesService.reportScore("", 5, [&](bool ok) { results.push_back(ok); });
    // Even a report refused for its empty id answers through the queue, so callers get their
    // result at delivery as for a report that was sent.
    EXPECT_TRUE(results.empty());
    queue_.deliver();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(calls().empty());
}

// --- Script commands -----------------------------------------------------------------------

class AcceptedCommandTest : public SandboxTest,
                            public ::testing::WithParamInterface<std::string> {};

// The check is the assertion inside run(). Each line meets a fresh platform, so commands such as
// "ads finish watched" or "dialog yes" must be accepted even with nothing on screen.
TEST_P(AcceptedCommandTest, IsAccepted) {
    run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AcceptedCommandTest,
    ::testing::Values("ads admob interstitial loaded", "ads admob interstitial failed",
                      "ads admob rewarded loaded", "ads admob rewarded failed",
                      "ads admob rewarded earned", "ads orbis supported no",
                      "ads orbis ready default yes", "ads orbis ready rewardedVideo no",
                      "ads startapp fill no", "ads finish watched", "ads finish skipped",
                      "ads finish failed", "gpg signin ok", "gpg signin fail", "gpg signout",
                      "gpg installed yes", "gpg installed no", "gpg installed error",
                      "gpg reports fail", "dialog yes", "dialog no", "dialog other", "review ok",
                      "review request-error", "review launch-error"));

struct RejectedCommand {
    std::string line;
    std::string error;  // part of the error
};

class RejectedCommandTest : public SandboxTest,
                            public ::testing::WithParamInterface<RejectedCommand> {};

TEST_P(RejectedCommandTest, FailsWithOneLineAndChangesNothing) {
    // Leaves out anything logged while the platform was built, so a transcript that is still empty
    // afterwards proves the refused command recorded nothing.
    transcript_.mark();
    std::string error;
    EXPECT_FALSE(platform_->command(wordsOf(GetParam().line), error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_TRUE(transcript_.entries().empty());
    EXPECT_TRUE(queue_.empty());
}

// Covers a missing word, an unknown one, a surplus one and a wrong case, as matching is exact.
// When the first word is known, the error names the accepted form, so "gpg signout now" is
// answered with 'gpg signout'.
INSTANTIATE_TEST_SUITE_P(
    Lines, RejectedCommandTest,
    ::testing::Values(
        RejectedCommand{"", "empty command"},
        RejectedCommand{"advert finish watched", "unknown command 'advert'"},
        RejectedCommand{"ADS finish watched", "unknown command 'ADS'"},
        RejectedCommand{"ads", "'ads finish watched|skipped|failed'"},
        RejectedCommand{"ads admob interstitial",
                        "expected 'ads admob interstitial loaded|failed'"},
        RejectedCommand{"ads admob interstitial shown",
                        "expected 'ads admob interstitial loaded|failed', got"},
        RejectedCommand{"ads admob interstitial loaded twice",
                        "got 'ads admob interstitial loaded twice'"},
        RejectedCommand{"ads admob rewarded watched", "'ads admob rewarded loaded|failed|earned'"},
        RejectedCommand{"ads orbis ready banner yes",
                        "'ads orbis ready default|rewardedVideo yes|no'"},
        RejectedCommand{"ads orbis ready default",
                        "'ads orbis ready default|rewardedVideo yes|no'"},
        RejectedCommand{"ads finish", "'ads finish watched|skipped|failed'"},
        RejectedCommand{"ads finish completed", "'ads finish watched|skipped|failed'"},
        RejectedCommand{"gpg signin maybe", "'gpg signin ok|fail'"},
        RejectedCommand{"gpg signout now", "'gpg signout'"},
        RejectedCommand{"dialog", "'dialog yes|no|other'"},
        RejectedCommand{"review later", "'review ok|request-error|launch-error'"}));

}  // namespace
}  // namespace cs
