#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/DeviceClock.h"
#include "engine/Event.h"
#include "engine/PersistentSingleton.h"

namespace cs {

class AdNetwork;

// The one place the game shows adverts through: the banners, full-screen adverts chosen by a
// sequence index, the release-date gate and the hand-over of a watched rewarded video. It never
// reads the ads-enabled flag; callers do.
class AdManager : public Behaviour<AdManager>, public PersistentSingleton<AdManager> {
  public:
    using Behaviour::Behaviour;

    static AdManager* Instance(Engine& engine) { return PersistentSingleton::Instance(engine); }

    // The release date, from the configuration.
    int Day = 1;
    int Month = 1;
    int Year = 2000;
    LocalDateTime releaseDate;
    bool isinitLoaded = false;
    bool isRewardedLoaded = false;

    // A rewarded video was watched to its end; whoever pays rewards listens.
    Event<> rewardEarned;

    void Awake() override;
    void Start() override;

    void ShowBanner();
    void HideBanner();
    void ShowBanner02();
    void HideBanner02();
    void ShowAdmobBannerRectangle();
    void HideAdmobBannerRectangle();
    void ShowAdmobInterstitial();
    void ShowAdmobRewardedVideo();
    void ShowOrbisAds();
    void ShowOrbisRewardedVideo();
    // 0 and 1: interstitial between screens; 2: interstitial over a panel; 3: the rewarded
    // placement as a plain advert; 4 to 6: a rewarded video that pays the pending reward.
    void ShowSequence(int SeqIndex);
    // True once the release date has been reached on the device's local clock.
    bool ShowAdsForTimeCheck();
    // A rewarded video was watched to its end: raises rewardEarned.
    void RewardedAdReward();

    // Notifications of the AdMob placements.
    void initLoaded() { isinitLoaded = true; }
    void initNotLoaded() { isinitLoaded = false; }
    void RewardedLoaded() { isRewardedLoaded = true; }
    void RewardedNotLoaded() { isRewardedLoaded = false; }

  private:
    void record(const std::string& operation);
    void listenToAdMob(AdNetwork& adMob);
    void listenToOrbis(AdNetwork& orbis);
    void adMobReported(const std::string& placement, bool loaded);
    bool hasAdMob(std::string_view placement) const;
    void loadBanner(std::string_view placement);
    void hideBanner(std::string_view placement);
    void showAdMob(std::string_view placement);
    void showOrbisDefault();
    bool orbisDefaultReady() const;
    bool orbisRewardedReady() const;
    // A missing placement is reported once, then its operations quietly do nothing.
    void noPlacement(std::string_view name);

    AdNetwork* adMob_ = nullptr;
    AdNetwork* orbis_ = nullptr;
    Event<const std::string&>::Connection adMobLoaded_;
    Event<const std::string&, const std::string&>::Connection adMobFailed_;
    Event<const std::string&>::Connection adMobRewarded_;
    Event<const std::string&>::Connection orbisRewarded_;
    bool releaseDateValid_ = false;
    std::set<std::string> reported_;
};

}  // namespace cs
