#pragma once

#include <optional>
#include <string>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/GamesService.h"
#include "platform/sandbox/SandboxControl.h"
#include "platform/sandbox/SandboxGamesRecord.h"
#include "platform/sandbox/SandboxNotifier.h"

namespace cs {

// Play Games for headless runs. The player starts signed out; an authentication after
// activation succeeds by default (`gpg signin ok`), and the player counts as signed in from the
// delivery of its completion. Reports succeed while signed in unless the script says
// otherwise; a report for an empty id is not sent and fails. Once the player decides, a
// sign-in asks the player in the sign-in dialog, and the achievements and the leaderboard are
// screens to look at; what was unlocked and scored is kept in the record.
class SandboxGamesService : public GamesService {
  public:
    enum class Screen { None, Achievements, Leaderboard };

    SandboxGamesService(Transcript& transcript, MainThreadQueue& queue, const GameConfig& config,
                        const SandboxControl& control, SandboxGamesRecord& record);

    void activate() override;
    void authenticate(Completion done) override;
    bool isAuthenticated() const override { return authenticated_; }
    void reportScore(const std::string& leaderboardId, std::int64_t score,
                     Completion done) override;
    void reportProgress(const std::string& achievementId, double percent, Completion done) override;
    void showAchievementsUI() override;
    void showLeaderboardUI(const std::string& leaderboardId) override;
    void setPopupPositionBottom() override;

    // Script.
    void setSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
    void setReportsSucceed(bool succeed) { reportsSucceed_ = succeed; }
    void signOut() { authenticated_ = false; }

    bool activated() const { return activated_; }

    // The player's answers.
    bool signInAsked() const { return signIn_.has_value(); }
    void answerSignIn(bool signIn);
    Screen screen() const { return screen_; }
    void closeScreen() { screen_ = Screen::None; }
    const SandboxGamesRecord& record() const { return record_; }

  private:
    void complete(Completion done, bool success);
    void finishSignIn(Completion done, bool success);

    Transcript& transcript_;
    const SandboxControl& control_;
    SandboxGamesRecord& record_;
    std::optional<Completion> signIn_;
    Screen screen_ = Screen::None;
    SandboxNotifier notifier_;
    bool activated_ = false;
    bool authenticated_ = false;
    bool signInSucceeds_ = true;
    bool reportsSucceed_ = true;
};

}  // namespace cs
