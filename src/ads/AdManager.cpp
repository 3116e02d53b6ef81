#include "ads/AdManager.h"

#include "engine/CallRecord.h"
#include "platform/PlatformAccess.h"
#include "rewards/RewardManager.h"

namespace cs {

void AdManager::Awake() {
    if (!registerAtCreation(*this)) {
        return;
    }
    if (const GameConfig* config = gameConfig(engine())) {
        Year = config->Year;
        Month = config->Month;
        Day = config->Day;
        releaseDateValid_ = config->releaseDateValid && LocalDateTime::validDate(Year, Month, Day);
        aSOrbisAdsID = config->aSOrbisAdsID;
    }
}

void AdManager::Start() {
    if (registered(engine()) != this) {
        return;  // a duplicate, destroyed at the end of this frame
    }
    adopt(*this);
    PlatformServices* services = platformServices(engine());
    if (services != nullptr) {
        orbis_ = &services->orbisAds;
        orbis_->setListener(this);
        orbis_->initialize(aSOrbisAdsID);
        lookUpPlacements();
        connectPlacements();
        services->adMob.initialize([] {});
    }
    releaseDate = LocalDateTime{Year, Month, Day, 0, 0, 0};
}

void AdManager::OnDestroy() {
    if (orbis_ != nullptr && registered(engine()) == this) {
        orbis_->clearListener();
    }
}

void AdManager::lookUpPlacements() {
    AdMob& adMob = platformServices(engine())->adMob;
    banner = adMob.banner(kBannerAd);
    banner02 = adMob.banner(kBannerAd02);
    BannerRect = adMob.banner(kBannerAdRect);
    InterstitialAd = adMob.interstitial(kInterstitialAd);
    RewardedAd = adMob.rewarded(kRewardedAd);
}

void AdManager::connectPlacements() {
    if (InterstitialAd != nullptr) {
        InterstitialAd->setLoadedHandler([this] { initLoaded(); });
        InterstitialAd->setFailedToLoadHandler([this] { initNotLoaded(); });
    }
    if (RewardedAd != nullptr) {
        RewardedAd->setLoadedHandler([this] { RewardedLoaded(); });
        RewardedAd->setFailedToLoadHandler([this] { RewardedNotLoaded(); });
        RewardedAd->setRewardEarnedHandler([this] { RewardedAdReward(); });
    }
}

void AdManager::record(const std::string& operation) {
    recordCall(engine(), "AdManager." + operation);
}

void AdManager::noPlacement(const char* name) {
    if (reported_.insert(name).second) {
        engine().log(std::string("AdManager: no placement \"") + name +
                     "\"; its adverts are skipped");
    }
}

void AdManager::ShowBanner() {
    record("ShowBanner");
    banner != nullptr ? banner->load() : noPlacement("Banner Ad");
}

void AdManager::HideBanner() {
    record("HideBanner");
    banner != nullptr ? banner->hide() : noPlacement("Banner Ad");
}

void AdManager::ShowBanner02() {
    record("ShowBanner02");
    banner02 != nullptr ? banner02->load() : noPlacement("Banner Ad 02");
}

void AdManager::HideBanner02() {
    record("HideBanner02");
    if (banner02 != nullptr) {
        banner02->hide();
    }
}

void AdManager::ShowAdmobBannerRectangle() {
    record("ShowAdmobBannerRectangle");
    BannerRect != nullptr ? BannerRect->load() : noPlacement("Banner Ad Rect");
}

void AdManager::HideAdmobBannerRectangle() {
    record("HideAdmobBannerRectangle");
    BannerRect != nullptr ? BannerRect->hide() : noPlacement("Banner Ad Rect");
}

void AdManager::ShowAdmobInterstitial() {
    if (InterstitialAd == nullptr) {
        noPlacement("Interstitial Ad");
        return;
    }
    InterstitialAd->showIfLoaded();
    InterstitialAd->load();
}

void AdManager::ShowAdmobRewardedVideo() {
    if (RewardedAd == nullptr) {
        noPlacement("Rewarded Ad");
        return;
    }
    RewardedAd->showIfLoaded();
    RewardedAd->load();
}

bool AdManager::orbisDefaultReady() const {
    return orbis_ != nullptr && orbis_->isSupported() && orbis_->isReady();
}

bool AdManager::orbisRewardedReady() const {
    return orbis_ != nullptr && orbis_->isReady(std::string(kOrbisRewardedPlacement));
}

void AdManager::showOrbisDefault() {
    orbis_->show();
}

void AdManager::ShowOrbisAds() {
    if (orbisDefaultReady()) {
        showOrbisDefault();
    }
}

void AdManager::ShowOrbisRewardedVideo() {
    if (orbisRewardedReady()) {
        orbis_->show(std::string(kOrbisRewardedPlacement));
    } else {
        ShowAdmobRewardedVideo();
    }
}

void AdManager::ShowSequence(int SeqIndex) {
    recordCall(engine(), withArgument("AdManager.ShowSequence", SeqIndex));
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
    return releaseDateValid_ && releaseDate <= engine().localNow();
}

void AdManager::RewardedAdReward() {
    record("RewardedAdReward");
    if (RewardManager* rewards = RewardManager::Instance(engine())) {
        rewards->ManageAllRewards();
    } else if (reported_.insert("RewardManager").second) {
        engine().log("AdManager: no reward manager; the reward is not paid");
    }
}

void AdManager::OnOrbisAdsReady(const std::string&) {}
void AdManager::OnOrbisAdsDidError(const std::string&) {}
void AdManager::OnOrbisAdsDidStart(const std::string&) {}

void AdManager::OnOrbisAdsDidFinish(const std::string&, OrbisShowResult result) {
    if (result == OrbisShowResult::Finished) {
        RewardedAdReward();
    }
}

}  // namespace cs
