#include "ads/AdManager.h"

#include "engine/CallRecord.h"
#include "platform/PlatformAccess.h"
#include "rewards/RewardManager.h"

namespace cs {

void AdManager::Awake() {
    if (!registerAtCreation(*this)) {
        return;
    }
    if (RewardedPlacement* rewarded = rewardedPlacement()) {
        rewarded->setRewardEarnedHandler([this] { RewardedAdReward(); });
    }
}

RewardedPlacement* AdManager::rewardedPlacement() {
    PlatformServices* services = platformServices(engine());
    return services != nullptr ? services->adMob.rewarded(kRewardedAd) : nullptr;
}

void AdManager::record(const char* operation) {
    recordCall(engine(), std::string("AdManager.") + operation);
}

void AdManager::ShowBanner() {
    record("ShowBanner");
}
void AdManager::HideBanner() {
    record("HideBanner");
}
void AdManager::ShowBanner02() {
    record("ShowBanner02");
}
void AdManager::HideBanner02() {
    record("HideBanner02");
}
void AdManager::ShowAdmobBannerRectangle() {
    record("ShowAdmobBannerRectangle");
}
void AdManager::HideAdmobBannerRectangle() {
    record("HideAdmobBannerRectangle");
}

void AdManager::ShowSequence(int SeqIndex) {
    recordCall(engine(), withArgument("AdManager.ShowSequence", SeqIndex));
    if (SeqIndex == 4) {
        if (RewardedPlacement* rewarded = rewardedPlacement()) {
            rewarded->showIfLoaded();
        }
    }
}

bool AdManager::ShowAdsForTimeCheck() {
    record("ShowAdsForTimeCheck");
    return false;
}

void AdManager::RewardedAdReward() {
    record("RewardedAdReward");
    if (RewardManager* rewards = RewardManager::Instance(engine())) {
        rewards->ManageAllRewards();
    }
}

}  // namespace cs
