#include "ads/AdManager.h"

#include "engine/CallRecord.h"
#include "rewards/RewardManager.h"

namespace cs {

void AdManager::Awake() {
    registerAtCreation(*this);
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
