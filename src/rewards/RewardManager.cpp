#include "rewards/RewardManager.h"

#include "engine/CallRecord.h"
#include "race/GamePlayController.h"

namespace cs {

void RewardManager::Awake() {
    registerAtCreation(*this);
}

void RewardManager::ManageAllRewards() {
    const int type = RewardType(engine());
    recordCall(engine(), withArgument("RewardManager.ManageAllRewards", type));
    if (type != 5) {
        return;
    }
    // The doubling or revive of a live race; anything else is not paid.
    GamePlayController* race = GamePlayController::instance(engine());
    if (race == nullptr || !race->grantPendingReward()) {
        engine().log("RewardManager: no doubling or revive pending; reward 5 ignored");
    }
}

}  // namespace cs
