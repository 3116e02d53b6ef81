/*
 * Drives two advert networks, AdMob and Orbis Ads, behind one set of calls, and for several of
 * them falls back from one network to the other. Awake registers the manager and copies the
 * release date from the configuration; Start then looks up the networks, connects to their events
 * and initializes them. Either network may be absent, so its pointer is tested before use. Results
 * come back as events: AdMob's load reports go through adMobReported, and rewarded videos of both
 * networks end in RewardedAdReward.
 */
#include "ads/AdManager.h"

#include "ads/NoVideoNotice.h"
#include "engine/CallRecord.h"
#include "platform/AdMob.h"
#include "platform/OrbisAds.h"
#include "platform/PlatformAccess.h"
#include "platform/ads/AdNetworks.h"

namespace cs {

void AdManager::Awake() {
    // A manager that is refused registration stops here, and Start turns it away again before it
    // can connect to a network and have rewards handled twice.
    if (!registerAtCreation(*this)) {
        return;
    }
    if (const GameConfig* config = gameConfig(engine())) {
        Year = config->Year;
        Month = config->Month;
        Day = config->Day;
        releaseDateValid_ = config->releaseDateValid && LocalDateTime::validDate(Year, Month, Day);
    }
}

void AdManager::Start() {
    if (registered(engine()) != this) {
        return;  // a duplicate, destroyed at the end of this frame
    }
    adopt(*this);
    orbis_ = adNetwork(engine(), kOrbisAdsNetwork);
    adMob_ = adNetwork(engine(), kAdMobNetwork);
    if (orbis_ != nullptr) {
        // Listeners are connected before initialize, so an event raised during initialization is
        // not missed.
        listenToOrbis(*orbis_);
        orbis_->initialize();
    }
    if (adMob_ != nullptr) {
        listenToAdMob(*adMob_);
        adMob_->initialize();
    }
    releaseDate = LocalDateTime{Year, Month, Day, 0, 0, 0};
}

// Orbis Ads reports a video watched to its end as finished, whichever placement showed it.
void AdManager::listenToOrbis(AdNetwork& orbis) {
    orbisRewarded_ =
        orbis.events.rewarded.connect([this](const std::string&) { RewardedAdReward(); });
}

void AdManager::listenToAdMob(AdNetwork& adMob) {
    adMobLoaded_ = adMob.events.loaded.connect(
        [this](const std::string& placement) { adMobReported(placement, true); });
    adMobFailed_ =
        adMob.events.failed.connect([this](const std::string& placement, const std::string&) {
            adMobReported(placement, false);
        });
    adMobRewarded_ =
        adMob.events.rewarded.connect([this](const std::string&) { RewardedAdReward(); });
}

void AdManager::adMobReported(const std::string& placement, bool loaded) {
    // Reports for other placements, such as the banners, are ignored.
    if (placement == kInterstitialAd) {
        loaded ? initLoaded() : initNotLoaded();
    } else if (placement == kRewardedAd) {
        loaded ? RewardedLoaded() : RewardedNotLoaded();
    }
}

void AdManager::record(const std::string& operation) {
    recordCall(engine(), "AdManager." + operation);
}

void AdManager::noPlacement(std::string_view name) {
    // insert tells whether the name is new, so each missing placement is logged once however often
    // it is asked for.
    if (reported_.insert(std::string(name)).second) {
        engine().log("AdManager: no placement \"" + std::string(name) +
                     "\"; its adverts are skipped");
    }
}

bool AdManager::hasAdMob(std::string_view placement) const {
    // The null test comes first; callers may use adMob_ without a further check once this returns
    // true.
    return adMob_ != nullptr && adMob_->hasPlacement(placement);
}

void AdManager::loadBanner(std::string_view placement) {
    hasAdMob(placement) ? adMob_->load(placement) : noPlacement(placement);
}

void AdManager::hideBanner(std::string_view placement) {
    hasAdMob(placement) ? adMob_->hide(placement) : noPlacement(placement);
}

void AdManager::ShowBanner() {
    record("ShowBanner");
    loadBanner(kBannerAd);
}

void AdManager::HideBanner() {
    record("HideBanner");
    hideBanner(kBannerAd);
}

void AdManager::ShowBanner02() {
    record("ShowBanner02");
    loadBanner(kBannerAd02);
}

void AdManager::HideBanner02() {
    record("HideBanner02");
    // Unlike the other hide calls, this one passes over a missing placement without logging it.
    if (hasAdMob(kBannerAd02)) {
        adMob_->hide(kBannerAd02);
    }
}

void AdManager::ShowAdmobBannerRectangle() {
    record("ShowAdmobBannerRectangle");
    loadBanner(kBannerAdRect);
}

void AdManager::HideAdmobBannerRectangle() {
    record("HideAdmobBannerRectangle");
    hideBanner(kBannerAdRect);
}

// Shows the loaded ad, if any, and asks for the next one.
void AdManager::showAdMob(std::string_view placement) {
    if (!hasAdMob(placement)) {
        noPlacement(placement);
        return;
    }
    adMob_->show(placement);
    adMob_->load(placement);
}

void AdManager::ShowAdmobInterstitial() {
    showAdMob(kInterstitialAd);
}

void AdManager::ShowAdmobRewardedVideo() {
    showAdMob(kRewardedAd);
}

bool AdManager::orbisDefaultReady() const {
    return orbis_ != nullptr && orbis_->isAvailable() && orbis_->isReady(kOrbisDefaultPlacement);
}

bool AdManager::orbisRewardedReady() const {
    return orbis_ != nullptr && orbis_->isReady(kOrbisRewardedPlacement);
}

void AdManager::showOrbisDefault() {
    // Does not test orbis_ itself: call it only after orbisDefaultReady has returned true.
    orbis_->show(kOrbisDefaultPlacement);
}

void AdManager::ShowOrbisAds() {
    if (orbisDefaultReady()) {
        showOrbisDefault();
    }
}

void AdManager::ShowOrbisRewardedVideo() {
    if (orbisRewardedReady()) {
        orbis_->show(kOrbisRewardedPlacement);
    } else {
        ShowAdmobRewardedVideo();
    }
}

void AdManager::ShowSequence(int SeqIndex) {
    recordCall(engine(), withArgument("AdManager.ShowSequence", SeqIndex));
    // Indexes 0 and 1 prefer a loaded AdMob interstitial over Orbis, 2 prefers Orbis, 3 asks for a
    // rewarded video from Orbis first, and 4 to 6 ask AdMob first. Any other index is recorded and
    // shows nothing.
    switch (SeqIndex) {
        case 0:
        case 1:
            if (isinitLoaded) {
                ShowAdmobInterstitial();
                isinitLoaded = false;
            } else {
                ShowOrbisAds();
            }
            break;
        case 2:
            orbisDefaultReady() ? showOrbisDefault() : ShowAdmobInterstitial();
            break;
        case 3:
            ShowOrbisRewardedVideo();
            break;
        case 4:
        case 5:
        case 6:
            // The notice does not end the case. With neither video ready, the call still goes
            // through ShowOrbisRewardedVideo to ShowAdmobRewardedVideo, which asks AdMob to load
            // the next video.
            if (!isRewardedLoaded && !orbisRewardedReady()) {
                NoVideoNotice::show(engine());
            }
            if (isRewardedLoaded) {
                ShowAdmobRewardedVideo();
                isRewardedLoaded = false;
            } else {
                ShowOrbisRewardedVideo();
            }
            break;
        default:
            break;
    }
}

bool AdManager::ShowAdsForTimeCheck() {
    // An invalid configured date gives false whatever the clock says. Otherwise the comparison
    // includes the release day from local midnight: with Day 10 it is false at 23:59:59 on the 9th
    // and true from 00:00:00 on the 10th.
    return releaseDateValid_ && releaseDate <= engine().localNow();
}

// Without a listener the reward is lost; that is said once.
void AdManager::RewardedAdReward() {
    record("RewardedAdReward");
    if (!rewardEarned.empty()) {
        rewardEarned.invoke();
    } else if (reported_.insert("RewardManager").second) {
        engine().log("AdManager: no reward manager; the reward is not paid");
    }
}

}  // namespace cs
