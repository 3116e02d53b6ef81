#pragma once

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Widgets.h"
#include "model/LevelProgress.h"
#include "race/SteeringModes.h"
#include "rewards/RewardManager.h"

namespace cs {

class GamePlayController;

// The race controller's class-wide values.
struct GamePlayControllerStatics {
    Ref<GamePlayController> instance;
};

// Runs one level run in a race scene: spawns and tunes the chosen car, times the race, shows
// the claim panel after the finish, pays, unlocks and rates, and dispatches every HUD and panel
// button by name.
class GamePlayController : public Behaviour<GamePlayController>, public DoublingClaim {
  public:
    using Behaviour::Behaviour;

    static GamePlayController* instance(Engine& engine) {
        return engine.global<GamePlayControllerStatics>().instance.get();
    }

    // Set in the scene.
    std::vector<Ref<GameObject>> vehicals;
    std::vector<Ref<GameObject>> levels;
    std::vector<std::shared_ptr<Material>> skyboxes;
    Ref<GameObject> completePanel, onClaimActiveButtons, hideClaimButton;
    Ref<GameObject> failPanel, pausPanel, RevivePanel, rateusPanel, likePanel, CivicUnlockPanel;
    Ref<Text> coinsText, scoreText, timetext, levelNumber, levelCoins;
    std::vector<Ref<Text>> cliamText;
    std::vector<Ref<GameObject>> starsprite;
    std::vector<Ref<GameObject>> tutStates;
    Ref<GameObject> upperBar;
    Ref<Text> totalScorShow, totalCoinsShow, StarText;
    SteeringModes steering;
    Ref<GameObject> zephCamera, FinishCamera, loading;
    Ref<GameObject> soundPlay, bg;
    std::string completesound = "complete", onClaimSound = "claim", scoreCountSound = "count";

    // Run state.
    int score = 0;
    int star = 0;
    int levelStar = 0;
    int CoinsStar = 0;
    float timer = 0.0f;
    bool istimerRuning = false;
    bool islevelComplete = true;
    bool isWin = false;
    bool isScoreRound = false;
    bool isCoinsRound = false;
    int scoreCounter = 0;
    int coinsCounter = 0;
    int addder = 0;
    Ref<GameObject> vehical, car;

    void Awake() override;
    void Update() override;

    void Complete();
    void Fail();
    void PanelButtonClick(const GameObject& button);
    // The doubling of a finished run's payout, paid by a watched rewarded video.
    void Claim2();
    void ReviveReward();
    // What a type-5 reward pays now: the doubling of a finished run, a revive of a failing one,
    // or nothing (false).
    bool grantPendingReward() override;
    bool hasPendingReward() const override {
        return (doublingPending_ && !claimed_) || (revivePending_ && failing_);
    }

    void carControl();
    void PauseDelay();
    void btnClickSound();

  private:
    // Scene start.
    void showLevel();
    void spawnCar();
    void writeFirstRunDefaults();
    void levelSelectionContainerPos(int levelIndex);
    // Finish, claim and completion.
    void ShowClaimPanel();
    void TotalCoinsAssign(int levelIndex);
    void HideCliamPanel();
    void CompletePanelDelay();
    void payAndUnlock();
    void reportScoreAchievements();
    void showNextSteps();
    void takeStars();
    void reportStarAchievements();
    void TotalScoreAssign(int levelIndex);
    void upperBarEnabler();
    void showStarSprite(int index);
    void FailDelay();
    void panelAdverts();
    void countDisplays();
    // Buttons.
    void resume();
    void restart();
    void home();
    void claim();
    void claimTwice();
    void revive();
    void next();
    void advanceSelectedLevel();
    void setTutorialHint(int index, bool shown);

    bool inLevelsScene() const;
    // The level set of the running scene.
    LevelSet levelSet() const;

    bool claimed_ = false;          // one claim per finish
    bool doublingPending_ = false;  // "Claim*2" waits for its video
    bool revivePending_ = false;
    bool failing_ = false;
};

}  // namespace cs
