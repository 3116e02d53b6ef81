#include "platform/sandbox/SandboxGamesService.h"

#include <utility>

#include "platform/sandbox/SandboxText.h"

namespace cs {

namespace {

std::string missingIds(const GameConfig& config) {
    std::string missing = config.LeaderboardID.empty() ? std::string(kLeaderboardName) : "";
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        if (config.AchievementIDs[i].empty()) {
            missing += (missing.empty() ? "" : ", ") + std::string(kAchievementNames[i]);
        }
    }
    return missing;
}

}  // namespace

SandboxGamesService::SandboxGamesService(Transcript& transcript, MainThreadQueue& queue,
                                         const GameConfig& config)
    : transcript_(transcript), notifier_(queue) {
    const std::string missing = missingIds(config);
    if (!missing.empty()) {
        transcript_.log("sandbox: playgames: no id configured for " + missing +
                        "; those reports fail");
    }
}

void SandboxGamesService::activate() {
    transcript_.call("playgames.activate");
    activated_ = true;
}

void SandboxGamesService::authenticate(Completion done) {
    transcript_.call("playgames.authenticate");
    if (!activated_) {
        transcript_.log("sandbox: playgames: authenticate before activate fails");
    }
    const bool success = activated_ && (authenticated_ || signInSucceeds_);
    notifier_.post([this, success, done = std::move(done)] {
        authenticated_ = authenticated_ || success;
        if (done) {
            done(success);
        }
    });
}

void SandboxGamesService::reportScore(const std::string& leaderboardId, std::int64_t score,
                                      Completion done) {
    if (leaderboardId.empty()) {
        complete(std::move(done), false);
        return;
    }
    transcript_.call("playgames.score " + leaderboardId + " " + std::to_string(score));
    complete(std::move(done), authenticated_ && reportsSucceed_);
}

// The percentage is recorded only when it is not the usual 100.
void SandboxGamesService::reportProgress(const std::string& achievementId, double percent,
                                         Completion done) {
    if (achievementId.empty()) {
        complete(std::move(done), false);
        return;
    }
    const std::string progress = percent == 100.0 ? "" : " " + formatNumber(percent);
    transcript_.call("playgames.report " + achievementId + progress);
    complete(std::move(done), authenticated_ && reportsSucceed_);
}

void SandboxGamesService::showAchievementsUI() {
    transcript_.call("playgames.show achievements");
}

void SandboxGamesService::showLeaderboardUI(const std::string& leaderboardId) {
    transcript_.call("playgames.show leaderboard " + leaderboardId);
}

void SandboxGamesService::setPopupPositionBottom() {
    transcript_.call("playgames.popup bottom");
}

void SandboxGamesService::complete(Completion done, bool success) {
    if (done) {
        notifier_.post([success, done = std::move(done)] { done(success); });
    }
}

}  // namespace cs
