/*
 * Runs the offers that pay coins for watched videos. A button press marks the offer pending in
 * RewardManager, makes its number the current reward type and asks the ad manager for a video;
 * RewardManager raises the stored count once the reward is earned. Every frame the offer compares
 * that count with its target, so watching and paying meet in the stored counter.
 */
#include "rewards/FreeCash.h"
#include "model/FreeCoinCounters.h"

#include <array>

#include "ads/AdCalls.h"
#include "ads/AdManager.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"
#include "rewards/RewardManager.h"

namespace cs {

namespace {

constexpr float kPayoutGuardSeconds = 5.0f;

constexpr std::array<FreeCashOffer, 4> kOffers{{
    {1, 3, 3000, "3000"},
    {2, 5, 5000, "5000"},
    {3, 10, 15000, "15000"},
    {4, 20, 50000, "50000"},
}};

// `offer` must be 1 to 4, since it indexes the table unchecked. Offer 3 pays 15000 yet uses
// is10000, and offer 4 pays 50000 through is20000.
int RewardManager::*pendingFlag(int offer) {
    constexpr std::array<int RewardManager::*, 4> flags{
        &RewardManager::is3000, &RewardManager::is5000, &RewardManager::is10000,
        &RewardManager::is20000};
    return flags[static_cast<std::size_t>(offer - 1)];
}

}  // namespace

FreeCash1::FreeCash1(GameObject& owner) : Behaviour(owner, kOffers[0]) {}
FreeCash2::FreeCash2(GameObject& owner) : Behaviour(owner, kOffers[1]) {}
FreeCash3::FreeCash3(GameObject& owner) : Behaviour(owner, kOffers[2]) {}
FreeCash4::FreeCash4(GameObject& owner) : Behaviour(owner, kOffers[3]) {}

void FreeCashBase::OnEnable() {
    FreeCoinCounters counters(engine());
    // Only an absent counter is written, so enabling the offer again keeps the videos already
    // counted.
    if (!counters.has(offer_->number)) {
        counters.setWatched(offer_->number, 0);
    }
}

void FreeCashBase::watchAd() {
    if (RewardManager* rewards = RewardManager::Instance(engine())) {
        rewards->*pendingFlag(offer_->number) = 1;
    }
    // Set together with the pending flag before the ad is requested, because the reward handler
    // reads both.
    RewardManager::RewardType(engine()) = offer_->number;
    withAds(engine(), [](AdManager& ads) { ads.ShowSequence(4); });
}

void FreeCashBase::checkCounter() {
    ProgressStore store(engine());
    FreeCoinCounters counters(store);
    // For offer 1 a count of 3 meets the target of 3: the count returns to 0 and 3000 coins are
    // added. `ad` then blocks another payout for 5 s; a count that fills meanwhile stays stored
    // and is paid afterwards.
    if (counters.watched(offer_->number) >= offer_->videosNeeded && ad == 0) {
        ad = 1;
        const ProgressStore::Batch payout(store);
        counters.setWatched(offer_->number, 0);
        Wallet(store).addCoins(offer_->coins);
        if (FreeCashText) {
            FreeCashText->text = std::string(offer_->popupText);
        }
        if (FreeCashPopup) {
            FreeCashPopup->SetActive(true);
        }
        Invoke("ResetAD", kPayoutGuardSeconds, [this] { ad = 0; });
    }
    if (AdsText) {
        // Read again after the payout, so a paid offer shows 0 in the same frame.
        const std::string shown = std::to_string(counters.watched(offer_->number));
        if (AdsText->text != shown) {
            AdsText->text = shown;
        }
    }
}

void FreeCashScript::CloseFreeCashPopup() {
    if (FreeCashPopup) {
        FreeCashPopup->SetActive(false);
    }
}

}  // namespace cs
