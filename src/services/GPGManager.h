#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PersistentSingleton.h"
#include "platform/GameConfig.h"
#include "platform/NativeDialog.h"

namespace cs {

class GamesService;

// Game services: sign-in, the 23 achievements and the leaderboard. Reports go out only while
// the player is signed in, and nothing is kept for later.
class GPGManager : public Behaviour<GPGManager>, public PersistentSingleton<GPGManager> {
  public:
    using Behaviour::Behaviour;

    static GPGManager* Instance(Engine& engine) { return PersistentSingleton::Instance(engine); }

    std::string LeaderboardID;
    std::array<std::string, kAchievementCount> AchievementIDs;

    // The sign-in is no longer offered: its button goes.
    Event<> signinEnded;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Signin();
    void GPGSignIn();
    bool IsAppInstalled(const std::string& bundleID);
    void OnDialogPopUp();
    void OnDialogPopupComplete(DialogAnswer state);
    void ShowAchievement();
    void ShowLeaderboard();
    void postScore(int score);

    void UnlockAchievment01() { unlockAchievement(1); }
    void UnlockAchievment02() { unlockAchievement(2); }
    void UnlockAchievment03() { unlockAchievement(3); }
    void UnlockAchievment04() { unlockAchievement(4); }
    void UnlockAchievment05() { unlockAchievement(5); }
    void UnlockAchievment06() { unlockAchievement(6); }
    void UnlockAchievment07() { unlockAchievement(7); }
    void UnlockAchievment08() { unlockAchievement(8); }
    void UnlockAchievment09() { unlockAchievement(9); }
    void UnlockAchievment10() { unlockAchievement(10); }
    void UnlockAchievment11() { unlockAchievement(11); }
    void UnlockAchievment12() { unlockAchievement(12); }
    void UnlockAchievment13() { unlockAchievement(13); }
    void UnlockAchievment14() { unlockAchievement(14); }
    void UnlockAchievment15() { unlockAchievement(15); }
    void UnlockAchievment16() { unlockAchievement(16); }
    void UnlockAchievment17() { unlockAchievement(17); }
    void UnlockAchievment18() { unlockAchievement(18); }
    void UnlockAchievment19() { unlockAchievement(19); }
    void UnlockAchievment20() { unlockAchievement(20); }
    void UnlockAchievment21() { unlockAchievement(21); }
    void UnlockAchievment22() { unlockAchievement(22); }
    void UnlockAchievment23() { unlockAchievement(23); }

    // Achievement slot 1 to 23, as UnlockAchievment01 … UnlockAchievment23.
    void unlockAchievement(int slot);

  private:
    GamesService* games();
    void record(const std::string& operation);
    void signedIn();

    DialogSubscription dialog_ = 0;
};

// "1st", "2nd", "3rd", "4th" … "11th", "12th", "13th", "21st", "22nd", "23rd".
std::string englishOrdinal(int n);

}  // namespace cs
