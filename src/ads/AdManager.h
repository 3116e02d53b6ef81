#pragma once

#include "engine/Component.h"
#include "engine/PersistentSingleton.h"
#include "platform/AdMob.h"

namespace cs {

// The advert scheduler every screen calls: banners, full-screen adverts by sequence index, the
// release-date gate and the hand-over of a watched rewarded video. It never reads the
// ads-enabled flag; callers do.
class AdManager : public Behaviour<AdManager>, public PersistentSingleton<AdManager> {
  public:
    using Behaviour::Behaviour;

    static AdManager* Instance(Engine& engine) { return PersistentSingleton::Instance(engine); }

    void Awake() override;

    void ShowBanner();
    void HideBanner();
    void ShowBanner02();
    void HideBanner02();
    void ShowAdmobBannerRectangle();
    void HideAdmobBannerRectangle();
    // 0 and 1: interstitial between screens; 2: interstitial over a panel; 3: the rewarded
    // placement as a plain advert; 4: a rewarded video that pays the pending reward.
    void ShowSequence(int SeqIndex);
    // True once the configured release date has been reached.
    bool ShowAdsForTimeCheck();
    // A rewarded video was watched to its end.
    void RewardedAdReward();

  private:
    void record(const char* operation);
    RewardedPlacement* rewardedPlacement();
};

}  // namespace cs
