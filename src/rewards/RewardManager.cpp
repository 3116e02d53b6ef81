/*
 * Turns the ad manager's report of an earned reward into its effect, chosen by the class-wide
 * RewardType. Types 1 to 4 add one video to an offer's stored counter, and the offer itself pays
 * the coins later; type 5 goes to the race that registered a claim. Since RewardType is never
 * cleared, pending flags and one-second guards keep a repeated report from counting twice.
 */
#include "rewards/RewardManager.h"
#include "model/FreeCoinCounters.h"

#include <array>
#include <string_view>

#include "ads/AdManager.h"
#include "engine/CallRecord.h"
#include "model/Wallet.h"

namespace cs {

namespace {

constexpr float kGuardSeconds = 1.0f;
constexpr int kDoublingReward = 5;

// What counting a video for each offer touches. The names do not follow the amounts paid.
struct OfferCounting {
    int RewardManager::*pending;
    const char* guardReset;
    const char* pendingReset;
};

}  // namespace

void RewardManager::Awake() {
    // An instance that does not register leaves before subscribing, so it never handles a reward.
    if (!registerAtCreation(*this)) {
        return;
    }
    // The connection is tried only here, so the ad manager has to exist by now.
    if (AdManager* ads = AdManager::Instance(engine())) {
        rewardEarned_ = ads->rewardEarned.connect([this] { ManageAllRewards(); });
    }
}

void RewardManager::ManageAllRewards() {
    const int type = RewardType(engine());
    recordCall(engine(), withArgument("RewardManager.ManageAllRewards", type));
    if (type >= 1 && type <= 4) {
        countOfferVideo(type);
    } else if (type == kDoublingReward) {
        payDoubling();
    }
}

void RewardManager::countOfferVideo(int offer) {
    const std::array<OfferCounting, 4> offers{{
        {&RewardManager::is3000, "ResetABFreeCash1", "ResetIS2000"},
        {&RewardManager::is5000, "ResetABFreeCash2", "ResetIS5000"},
        {&RewardManager::is10000, "ResetABFreeCash3", "ResetIS15000"},
        {&RewardManager::is20000, "ResetABFreeCash4", "ResetIS50000"},
    }};
    // Listed inside the method because the abFreeCash fields are private to the class.
    const std::array<int RewardManager::*, 4> guards{
        &RewardManager::abFreeCash1, &RewardManager::abFreeCash2, &RewardManager::abFreeCash3,
        &RewardManager::abFreeCash4};
    const OfferCounting& counting = offers[static_cast<std::size_t>(offer - 1)];
    int RewardManager::*guard = guards[static_cast<std::size_t>(offer - 1)];
    // Counting needs a raised pending flag and a lowered guard. With pending 1 and guard 0, a
    // count of 2 becomes 3 and the guard goes up; a second report within the second stops at the
    // guard, and a later one stops at the cleared pending flag until the button is pressed again.
    if (this->*guard != 0 || this->*counting.pending != 1) {
        return;
    }
    this->*guard = 1;
    FreeCoinCounters counters(engine());
    counters.setWatched(offer, addCapped(counters.watched(offer), 1));
    Invoke(counting.guardReset, kGuardSeconds, [this, guard] { this->*guard = 0; });
    Invoke(counting.pendingReset, kGuardSeconds,
           [this, pending = counting.pending] { this->*pending = 0; });
}

// Only a live race with a finished, unclaimed run (or a failing one with a revive asked for)
// is paid; a video watched anywhere else changes nothing.
void RewardManager::payDoubling() {
    if (abFreeTime != 0) {
        return;
    }
    const auto& claim = engine().global<RewardManagerStatics>().doublingClaim;
    // An empty std::function throws when called, so it is tested first; the claim itself gives
    // null once its race is gone.
    DoublingClaim* race = claim ? claim() : nullptr;
    // This exit leaves the guard down, so a refused report does not delay a valid one.
    if (race == nullptr || !race->hasPendingReward()) {
        engine().log("RewardManager: no doubling or revive pending; reward 5 ignored");
        return;
    }
    abFreeTime = 1;
    // Time runs at normal speed again before the race handles its reward.
    engine().time().setTimeScale(1);
    race->grantPendingReward();
    Invoke("ResetABFreeTime", kGuardSeconds, [this] { abFreeTime = 0; });
}

}  // namespace cs
