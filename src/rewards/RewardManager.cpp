#include "rewards/RewardManager.h"

#include "engine/CallRecord.h"

namespace cs {

void RewardManager::Awake() {
    registerAtCreation(*this);
}

void RewardManager::ManageAllRewards() {
    recordCall(engine(), withArgument("RewardManager.ManageAllRewards", RewardType(engine())));
}

}  // namespace cs
