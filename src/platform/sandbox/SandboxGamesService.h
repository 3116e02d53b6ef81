#pragma once

#include <string>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/GamesService.h"
#include "platform/sandbox/SandboxNotifier.h"

namespace cs {

// Play Games for headless runs. The player starts signed out; an authentication after
// activation succeeds by default (`gpg signin ok`), and the player counts as signed in from the
// delivery of its completion. Reports succeed while signed in unless the script says
// otherwise; a report for an empty id is not sent and fails.
class SandboxGamesService : public GamesService {
  public:
    SandboxGamesService(Transcript& transcript, MainThreadQueue& queue, const GameConfig& config);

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

  private:
    void complete(Completion done, bool success);

    Transcript& transcript_;
    SandboxNotifier notifier_;
    bool activated_ = false;
    bool authenticated_ = false;
    bool signInSucceeds_ = true;
    bool reportsSucceed_ = true;
};

}  // namespace cs
