#include "services/GPGManager.h"

#include <cstdio>

#include "engine/CallRecord.h"

namespace cs {

void GPGManager::Awake() {
    registerAtCreation(*this);
}

void GPGManager::Signin() {
    recordCall(engine(), "GPGManager.Signin");
}
void GPGManager::ShowAchievement() {
    recordCall(engine(), "GPGManager.ShowAchievement");
}
void GPGManager::ShowLeaderboard() {
    recordCall(engine(), "GPGManager.ShowLeaderboard");
}

void GPGManager::postScore(int score) {
    recordCall(engine(), withArgument("GPGManager.postScore", score));
}

void GPGManager::unlockAchievement(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "GPGManager.UnlockAchievment%02d", slot);
    recordCall(engine(), name);
}

}  // namespace cs
