/*
 * Plays the games service: it writes calls to the transcript, decides their outcome from the
 * script's settings or the player's answer, and hands completions to the notifier instead of
 * calling them directly. activate has to come before authenticate for a sign-in to succeed, and
 * successful reports need a signed-in player. Those reports update the record, which the screens
 * read.
 */
#include "platform/sandbox/SandboxGamesService.h"

#include <utility>

#include "platform/sandbox/SandboxText.h"

namespace cs {

namespace {

std::string missingIds(const GameConfig& config) {
    std::string missing = config.LeaderboardID.empty() ? std::string(kLeaderboardName) : "";
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        if (config.AchievementIDs[i].empty()) {
            // The separator depends on what is already listed, so it is right whether or not the
            // leaderboard name came first: nothing before the first name, ", " before later ones.
            missing += (missing.empty() ? "" : ", ") + std::string(kAchievementNames[i]);
        }
    }
    return missing;
}

}  // namespace

SandboxGamesService::SandboxGamesService(Transcript& transcript, MainThreadQueue& queue,
                                         const GameConfig& config, const SandboxControl& control,
                                         SandboxGamesRecord& record)
    : transcript_(transcript), control_(control), record_(record), notifier_(queue) {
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
    // The player is asked just when the answer is open: not before activation, and not when
    // already signed in. Those cases fall through to the direct result below.
    if (activated_ && !authenticated_ && control_.gamesByPlayer) {
        if (signIn_) {
            transcript_.log("sandbox: playgames: a sign-in is already asked; that one fails");
            // An earlier request still waiting is completed as failed, so its caller isn't left
            // without an answer when the new one takes its place.
            finishSignIn(std::move(*signIn_), false);
        }
        signIn_ = std::move(done);
        return;
    }
    // Someone already signed in succeeds even if the script has set sign-ins to fail; without
    // activation the result is failure.
    finishSignIn(std::move(done), activated_ && (authenticated_ || signInSucceeds_));
}

void SandboxGamesService::answerSignIn(bool signIn) {
    if (signIn_) {
        transcript_.log(signIn ? "sandbox: playgames: signed in"
                               : "sandbox: playgames: sign-in cancelled");
        // The request is taken out and cleared before it is finished, so signInAsked turns false
        // at once and a second press finds nothing to answer.
        Completion done = std::move(*signIn_);
        signIn_.reset();
        finishSignIn(std::move(done), signIn);
    }
}

void SandboxGamesService::finishSignIn(Completion done, bool success) {
    // Posted even when there is no completion, because the delivery is also what signs the player
    // in. The flag is set before done runs, so the callback already sees isAuthenticated as true.
    // A failed attempt doesn't sign anyone out.
    notifier_.post([this, success, done = std::move(done)] {
        authenticated_ = authenticated_ || success;
        if (done) {
            done(success);
        }
    });
}

void SandboxGamesService::reportScore(const std::string& leaderboardId, std::int64_t score,
                                      Completion done) {
    // Leaves before the transcript line, so a report without an id fails without appearing as a
    // call.
    if (leaderboardId.empty()) {
        complete(std::move(done), false);
        return;
    }
    transcript_.call("playgames.score " + leaderboardId + " " + std::to_string(score));
    const bool success = authenticated_ && reportsSucceed_;
    // The record changes right away, ahead of the posted completion.
    if (success) {
        record_.score(score);
    }
    complete(std::move(done), success);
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
    const bool success = authenticated_ && reportsSucceed_;
    // Partial progress can succeed without unlocking: 50 is reported and completes, and the record
    // stays as it was.
    if (success && percent >= 100.0) {
        record_.unlock(achievementId);
    }
    complete(std::move(done), success);
}

void SandboxGamesService::showAchievementsUI() {
    transcript_.call("playgames.show achievements");
    // With the script answering, the call is just noted and screen_ keeps its value. Otherwise the
    // screen stays open until closeScreen.
    if (control_.gamesByPlayer) {
        screen_ = Screen::Achievements;
    }
}

void SandboxGamesService::showLeaderboardUI(const std::string& leaderboardId) {
    transcript_.call("playgames.show leaderboard " + leaderboardId);
    if (control_.gamesByPlayer) {
        screen_ = Screen::Leaderboard;
    }
}

void SandboxGamesService::setPopupPositionBottom() {
    transcript_.call("playgames.popup bottom");
}

// An empty completion is dropped here, so nothing empty is ever invoked later. finishSignIn
// doesn't use this, since it has work to do without a callback.
void SandboxGamesService::complete(Completion done, bool success) {
    if (done) {
        notifier_.post([success, done = std::move(done)] { done(success); });
    }
}

}  // namespace cs
