#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace cs {

// Google Play Games, used through the platform's social interface. Completion callbacks run on
// the game thread, after the call that started them has returned.
class GamesService {
  public:
    using Completion = std::function<void(bool success)>;

    virtual ~GamesService() = default;
    // Makes Play Games the platform's social service; needed before authenticating.
    virtual void activate() = 0;
    virtual void authenticate(Completion done) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void reportScore(const std::string& leaderboardId, std::int64_t score,
                             Completion done) = 0;
    virtual void reportProgress(const std::string& achievementId, double percent,
                                Completion done) = 0;
    virtual void showAchievementsUI() = 0;
    virtual void showLeaderboardUI(const std::string& leaderboardId) = 0;
    virtual void setPopupPositionBottom() = 0;
};

}  // namespace cs
