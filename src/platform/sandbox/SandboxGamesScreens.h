#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "platform/GameConfig.h"
#include "platform/sandbox/SandboxGamesRecord.h"

namespace cs {

class SandboxPlatform;

// The games service's screens once the player decides: the sign-in dialog ("Sign in" /
// "Cancel"), the achievements (the 23 slots, each unlocked or locked) and the player's best
// scores, each closed with its own button.
class SandboxGamesScreens {
  public:
    void build(GameObject& overlay, SandboxPlatform& platform, const GameConfig& config);
    void update(SandboxPlatform& platform);
    bool shown() const;
    // "Cancel" on the sign-in dialog, else "Close" on the screen up; false when none is.
    bool dismiss();

  private:
    void buildSignIn(GameObject& overlay, SandboxPlatform& platform);
    void buildAchievements(GameObject& overlay, SandboxPlatform& platform);
    void buildLeaderboard(GameObject& overlay, SandboxPlatform& platform);
    void showAchievements(const SandboxGamesRecord& record);
    void showLeaderboard(const SandboxGamesRecord& record);

    std::array<std::string, kAchievementCount> ids_;
    Ref<GameObject> signIn_;
    Ref<Button> cancelSignIn_;
    Ref<Button> closeAchievements_;
    Ref<Button> closeLeaderboard_;
    Ref<GameObject> achievements_;
    Ref<GameObject> leaderboard_;
    std::array<Ref<Text>, kAchievementCount> states_;
    Ref<Text> unlockedCount_;
    std::array<Ref<Text>, SandboxGamesRecord::kBestScoresKept> scores_;
    Ref<Text> noScores_;
};

// "achievement_collect_10_stars" as the player reads it: "Collect 10 stars".
std::string achievementTitle(std::string_view configName);

}  // namespace cs
