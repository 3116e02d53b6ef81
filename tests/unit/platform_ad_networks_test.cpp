// The three networks as the game sees them: each SDK's notifications become the same events,
// named by placement.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/ads/AdMobNetwork.h"
#include "platform/ads/OrbisAdsNetwork.h"
#include "platform/ads/StartAppNetwork.h"
#include "platform/sandbox/SandboxPlatform.h"

namespace cs {
namespace {

using Strings = std::vector<std::string>;

// Every event a network raises, as "EVENT PLACEMENT".
class HeardEvents {
  public:
    // The handlers keep a pointer to this object, so it must stay where it was built for as long
    // as the network can raise events. The fixtures declare it after their network, which
    // therefore exists when it subscribes.
    explicit HeardEvents(AdNetwork& network) {
        AdNetworkEvents& events = network.events;
        hear(events.loaded, "loaded");
        hear(events.shown, "shown");
        hear(events.closed, "closed");
        hear(events.rewarded, "rewarded");
        hear(events.clicked, "clicked");
        // Subscribed apart from the others because it carries a reason as well. An empty placement
        // gives "failed : why", with the space before the colon.
        events.failed.add([this](const std::string& placement, const std::string& why) {
            heard.push_back("failed " + placement + ": " + why);
        });
    }
    Strings heard;

  private:
    void hear(Event<const std::string&>& event, std::string name) {
        // The name is captured by value, since the parameter is gone by the time an event arrives.
        event.add([this, name](const std::string& placement) {
            heard.push_back(name + " " + placement);
        });
    }
};

class NetworkTest : public ::testing::Test {
  protected:
    explicit NetworkTest(GameConfig config = defaultGameConfig())
        : config_(std::move(config)),
          platform_(std::make_unique<SandboxPlatform>(transcript_, queue_, config_)),
          services_(platform_->services()) {}

    // Splits the line at white space, so no word passed on can contain a space. A refused command
    // fails the test, but the ASSERT leaves only this helper and the test's next lines still run.
    void run(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        std::string error;
        ASSERT_TRUE(platform_->command(words, error)) << line << ": " << error;
    }
    // Keeps the entries of kind Call, in order. Besides calls to the SDKs these include
    // "ads.finish", while commands such as "ads admob rewarded loaded" leave none.
    Strings calls() const {
        Strings texts;
        for (const TranscriptEntry& entry : transcript_.entries()) {
            if (entry.kind == TranscriptKind::Call) {
                texts.push_back(entry.text);
            }
        }
        return texts;
    }

    // The platform is built from the config, the transcript and the queue, so these three are
    // declared before it; the services come from the platform and follow it.
    GameConfig config_;
    Transcript transcript_;
    MainThreadQueue queue_;
    std::unique_ptr<SandboxPlatform> platform_;
    PlatformServices services_;
};

// --- AdMob ---------------------------------------------------------------------------------

class AdMobNetworkTest : public NetworkTest {
  protected:
    AdMobNetwork adMob_{services_.adMob};
    HeardEvents events_{adMob_};
};

TEST_F(AdMobNetworkTest, AFullScreenAdIsReadyFromItsLoadedReportUntilItIsShown) {
    run("ads admob interstitial loaded");
    run("ads admob rewarded loaded");
    // The SDK has reported, but the report waits in the queue. Readiness changes when the queue is
    // delivered, together with the loaded event.
    EXPECT_FALSE(adMob_.isReady("Interstitial Ad"));
    queue_.deliver();
    EXPECT_EQ(events_.heard, (Strings{"loaded Interstitial Ad", "loaded Rewarded Ad"}));
    EXPECT_TRUE(adMob_.isReady("Interstitial Ad"));
    EXPECT_TRUE(adMob_.isReady("Rewarded Ad"));

    adMob_.show("Interstitial Ad");
    EXPECT_FALSE(adMob_.isReady("Interstitial Ad"));
    EXPECT_TRUE(adMob_.isReady("Rewarded Ad"));
    // A failure after a load takes back the readiness the load gave, once it is delivered.
    run("ads admob rewarded failed");
    queue_.deliver();
    EXPECT_FALSE(adMob_.isReady("Rewarded Ad"));
    EXPECT_EQ(events_.heard.back(), "failed Rewarded Ad: failed to load");
    EXPECT_EQ(calls(), Strings{"admob.interstitial.show"});
}

TEST_F(AdMobNetworkTest, OnlyARewardedVideoWatchedToItsEndEarnsItsReward) {
    run("ads admob rewarded loaded");
    queue_.deliver();
    adMob_.show("Rewarded Ad");
    run("ads finish skipped");
    // Showing uses the advert up, so the second viewing needs a load of its own. The skipped
    // viewing adds nothing to the list, and the watched one adds only its reward: this network
    // raises neither shown nor closed here.
    run("ads admob rewarded loaded");
    queue_.deliver();
    adMob_.show("Rewarded Ad");
    run("ads finish watched");
    queue_.deliver();
    EXPECT_EQ(events_.heard,
              (Strings{"loaded Rewarded Ad", "loaded Rewarded Ad", "rewarded Rewarded Ad"}));
}

TEST_F(AdMobNetworkTest, BannersLoadToShowAndHideByName) {
    adMob_.load("Banner Ad 02");
    EXPECT_TRUE(platform_->adMob().bannerShown("Banner Ad 02"));
    // The banner is on screen from its load, so show adds no call. Hiding a full-screen placement
    // below adds none either, which leaves three calls for five requests.
    adMob_.show("Banner Ad 02");
    adMob_.hide("Banner Ad 02");
    EXPECT_FALSE(platform_->adMob().bannerShown("Banner Ad 02"));
    adMob_.hide("Interstitial Ad");
    adMob_.load("Rewarded Ad");
    EXPECT_EQ(calls(), (Strings{"admob.banner.load Banner Ad 02", "admob.banner.hide Banner Ad 02",
                                "admob.rewarded.load"}));
}

TEST_F(NetworkTest, AnAdMobNotificationDeliveredAfterTheNetworkIsGoneReachesNoOne) {
    auto adMob = std::make_unique<AdMobNetwork>(services_.adMob);
    run("ads admob interstitial loaded");
    run("ads admob rewarded earned");
    // Two reports are still queued when the network goes. Delivering them must empty the queue
    // without touching the destroyed object.
    adMob.reset();
    queue_.deliver();
    EXPECT_TRUE(queue_.empty());
}

GameConfig withoutRewardedUnit() {
    GameConfig config = defaultGameConfig();
    config.adPlacements["Rewarded Ad"].unitId = "";
    return config;
}

class AdMobWithoutRewardedTest : public NetworkTest {
  protected:
    // The platform is built in the base constructor, so the changed config is passed in; changing
    // config_ in this body would come after that.
    AdMobWithoutRewardedTest() : NetworkTest(withoutRewardedUnit()) {}
    AdMobNetwork adMob_{services_.adMob};
};

TEST_F(AdMobWithoutRewardedTest, APlacementWithoutAnAdUnitIsMissingAndDoesNothing) {
    EXPECT_FALSE(adMob_.hasPlacement("Rewarded Ad"));
    EXPECT_TRUE(adMob_.hasPlacement("Interstitial Ad"));
    EXPECT_TRUE(adMob_.hasPlacement("Banner Ad"));
    // A placement name from Orbis Ads, which AdMob does not know.
    EXPECT_FALSE(adMob_.hasPlacement("rewardedVideo"));
    adMob_.load("Rewarded Ad");
    adMob_.show("Rewarded Ad");
    EXPECT_TRUE(calls().empty());
}

// --- Orbis Ads -----------------------------------------------------------------------------

class OrbisNetworkTest : public NetworkTest {
  protected:
    // The body runs after the members are built, so events_ is already listening when the network
    // starts. It also makes the initialize call the first entry in calls().
    OrbisNetworkTest() { orbis_.initialize(); }
    OrbisAdsNetwork orbis_{services_.orbisAds, config_.aSOrbisAdsID};
    HeardEvents events_{orbis_};
};

TEST_F(OrbisNetworkTest, ReadinessAndSupportAreTheNetworksOwn) {
    EXPECT_TRUE(orbis_.isAvailable());
    EXPECT_FALSE(orbis_.isReady("default"));
    run("ads orbis ready default yes");
    // True before the queue is delivered: this network asks the SDK directly, whereas AdMob's
    // waits for the report. The loaded event still comes through the queue.
    EXPECT_TRUE(orbis_.isReady("default"));
    EXPECT_FALSE(orbis_.isReady("rewardedVideo"));
    queue_.deliver();
    EXPECT_EQ(events_.heard, Strings{"loaded default"});
    run("ads orbis supported no");
    EXPECT_FALSE(orbis_.isAvailable());
    EXPECT_EQ(calls(), Strings{"orbis.initialize sandbox-orbis-game"});
}

TEST_F(OrbisNetworkTest, AnErrorNamesNoPlacement) {
    orbis_.show("rewardedVideo");
    queue_.deliver();
    // The event's placement is empty and the name appears only in the SDK's message, so a listener
    // cannot match this failure to a placement.
    EXPECT_EQ(events_.heard, Strings{"failed : placement rewardedVideo is not ready"});
}

struct OrbisEnding {
    std::string placement;
    // The word given to "ads finish": watched, skipped or failed.
    std::string ending;
    Strings heard;
};

class OrbisEndingTest : public OrbisNetworkTest,
                        public ::testing::WithParamInterface<OrbisEnding> {};

TEST_P(OrbisEndingTest, AFinishedVideoEarnsItsRewardWhicheverPlacementShowedIt) {
    const OrbisEnding& ending = GetParam();
    run("ads orbis ready " + ending.placement + " yes");
    queue_.deliver();
    // Drops the loaded event, so the expected lists begin with shown.
    events_.heard.clear();
    orbis_.show(ending.placement);
    run("ads finish " + ending.ending);
    queue_.deliver();
    EXPECT_EQ(events_.heard, ending.heard);
}

// The reward comes before the close and only for a watched video; a skipped and a failed one both
// end in shown and closed alone. A listener that pays out on closed would therefore pay for these
// too.
INSTANTIATE_TEST_SUITE_P(
    Endings, OrbisEndingTest,
    ::testing::Values(
        OrbisEnding{"default", "watched", {"shown default", "rewarded default", "closed default"}},
        OrbisEnding{"rewardedVideo",
                    "watched",
                    {"shown rewardedVideo", "rewarded rewardedVideo", "closed rewardedVideo"}},
        OrbisEnding{"rewardedVideo", "skipped", {"shown rewardedVideo", "closed rewardedVideo"}},
        OrbisEnding{"default", "failed", {"shown default", "closed default"}}));

// --- StartApp ------------------------------------------------------------------------------

class StartAppNetworkTest : public NetworkTest {
  protected:
    // Started in the body for the same reason as Orbis Ads above: the listener is in place and the
    // initialize call comes first.
    StartAppNetworkTest() { startApp_.initialize(); }
    StartAppNetwork startApp_{services_.startApp};
    HeardEvents events_{startApp_};
};

TEST_F(StartAppNetworkTest, TheOfferwallReportsUnderItsOwnName) {
    startApp_.load("offerwall");
    queue_.deliver();
    EXPECT_TRUE(startApp_.isReady("offerwall"));
    startApp_.show("offerwall");
    // Showing takes the readiness away at once, before its events are delivered.
    EXPECT_FALSE(startApp_.isReady("offerwall"));
    run("ads finish watched");
    queue_.deliver();
    EXPECT_EQ(events_.heard, (Strings{"loaded offerwall", "shown offerwall", "rewarded offerwall",
                                      "closed offerwall"}));
    EXPECT_EQ(calls(), (Strings{"startapp.initialize", "startapp.load offerwall", "startapp.show",
                                "ads.finish watched"}));
}

TEST_F(StartAppNetworkTest, AnOfferwallWithoutFillFails) {
    // Has to come before the load, whose answer it decides.
    run("ads startapp fill no");
    startApp_.load("offerwall");
    queue_.deliver();
    EXPECT_EQ(events_.heard, Strings{"failed offerwall: no fill"});
    EXPECT_FALSE(startApp_.isReady("offerwall"));
}

TEST_F(StartAppNetworkTest, TheDefaultAdvertLoadsSilentlyAndItsVideoStillEarns) {
    // The SDK is asked for its "default" advert and no loaded event follows, unlike the offerwall.
    // The later events still carry the name the game used, "interstitial".
    startApp_.load("interstitial");
    queue_.deliver();
    EXPECT_TRUE(events_.heard.empty());
    startApp_.show("interstitial");
    run("ads finish watched");
    queue_.deliver();
    EXPECT_EQ(events_.heard,
              (Strings{"shown interstitial", "rewarded interstitial", "closed interstitial"}));
    startApp_.show("splash");
    EXPECT_EQ(calls(), (Strings{"startapp.initialize", "startapp.load default", "startapp.show",
                                "ads.finish watched", "startapp.splash"}));
}

TEST_F(StartAppNetworkTest, TheStandardBannerComesBackAutomaticAfterTheScreenTurns) {
    startApp_.load("banner");
    // The turn removes the standard banner and adds an automatic one in the same place. After hide
    // the second turn does nothing, so the calls stop at add, remove, add, remove.
    startApp_.screenTurned();
    EXPECT_EQ(services_.startApp.bannerAt(StartAppBannerPosition::Bottom),
              StartAppBannerType::Automatic);
    startApp_.hide("banner");
    startApp_.screenTurned();
    EXPECT_EQ(calls(),
              (Strings{"startapp.initialize", "startapp.banner.add standard bottom",
                       "startapp.banner.remove bottom", "startapp.banner.add automatic bottom",
                       "startapp.banner.remove bottom"}));
}

}  // namespace
}  // namespace cs
