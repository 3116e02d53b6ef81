// The gift box's reward and the reward panel.
#include <array>
#include <string_view>

#include "ads/AdCalls.h"
#include "engine/OptionalRefs.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"
#include "race/RaceRules.h"
#include "race/freeModeController.h"
#include "services/GameServiceCalls.h"

namespace cs {

namespace {

struct RewardKind {
    Wallet::Total total;
    std::string_view word;
};

// By the drawn kind: 0 coins, 1 stars, 2 score.
constexpr std::array<RewardKind, 3> kRewardKinds{{
    {Wallet::Total::Coins, " Coins"},
    {Wallet::Total::Stars, " Stars"},
    {Wallet::Total::Score, " Score"},
}};

}  // namespace

void freeModeController::GiftReward() {
    // One box pays once: a second contact before the box is gone finds it already paid.
    if (!gift) {
        return;
    }
    const int kind = engine().random().Range(0, 3);
    const int index = engine().random().Range(0, 3);
    const std::vector<std::int32_t>& amounts = kind == 0 ? coins : kind == 1 ? stars : scors;
    const std::int32_t amount =
        index < static_cast<int>(amounts.size()) ? amounts[static_cast<std::size_t>(index)] : 0;
    const RewardKind& reward = kRewardKinds[static_cast<std::size_t>(kind)];
    Wallet(engine()).add(reward.total, amount);
    setText(rewardText, "Congratulations!. You achieved a " + std::to_string(amount) +
                            std::string(reward.word));
    setActive(rewardPanel, true);
    destroyGift();
}

void freeModeController::RewardOK() {
    withGames(engine(), [](GPGManager& games) { games.UnlockAchievment03(); });
    destroyGift();
    setActive(rewardPanel, false);
    startCountdown();
    engine().time().setTimeScale(1);
    if (adsEnabled()) {
        withAds(engine(), [](AdManager& ads) { ads.ShowSequence(4); });
    }
}

}  // namespace cs
