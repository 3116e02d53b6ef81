#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "model/LevelProgress.h"
#include "race/RacePanels.h"
#include "race/RacePayout.h"
#include "race/RaceRewardClaim.h"
#include "race/RaceRun.h"
#include "race/RaceSetup.h"
#include "race/SteeringModes.h"
#include "rewards/RewardManager.h"

namespace cs {

class GamePlayController;

// The race controller's class-wide values.
struct GamePlayControllerStatics {
    Ref<GamePlayController> instance;
};

// Runs one level run in a race scene: starts it, times it, and takes it through the finish,
// the claim and the completion, a crash or a pause. Its parts do the work: the setup, the
// panels, the payout, the claim of a reward and the steering modes. Every HUD and panel button
// comes to PanelButtonClick by its object's name. The run's state is a base so that the car,
// the booster and the hosts read it here.
class GamePlayController : public Behaviour<GamePlayController>,
                           public RaceRun,
                           public DoublingClaim {
  public:
    using Behaviour::Behaviour;

    static GamePlayController* instance(Engine& engine) {
        return engine.global<GamePlayControllerStatics>().instance.get();
    }

    // Set in the scene, by the part that uses them.
    RaceSetup setup;
    RacePanels panels;
    RacePayout payout;
    SteeringModes steering;
    // Set in the scene; the car, the booster and the cameras use them too.
    std::vector<Ref<GameObject>> tutStates;  // the race's four tutorial hints
    Ref<Text> levelCoins;                    // the coins picked up on the way
    Ref<GameObject> FinishCamera;
    Ref<GameObject> loading;  // the loading overlay, over a pause, a crash or the finish
    // Set in the scene: the music, which stops at the finish, and the finish's sound.
    Ref<GameObject> bg;
    std::string completesound = "complete";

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
    bool hasPendingReward() const override { return reward_.pending(); }

    void carControl();
    void PauseDelay();
    void btnClickSound();

  private:
    using Action = void (GamePlayController::*)();

    // The run: a crash, a pause and the ways out.
    void FailDelay();
    void pause();
    void resume();
    void restart();
    void home();
    void panelAdverts();
    // Finish, claim and completion.
    void ShowClaimPanel();
    void HideCliamPanel();
    void CompletePanelDelay();
    void revealStars(int stars);
    void claim();
    void claimTwice();
    void revive();
    void resetCar();
    void next();
    void watchReplay();
    void acceptCivicOffer();

    static Action actionOf(std::string_view button);
    void setTutorialHint(int index, bool shown);
    RaceRun& run() { return *this; }
    bool finished() const { return !islevelComplete; }
    // The level set of the running scene.
    LevelSet levelSet() const;

    RaceRewardClaim reward_;
};

}  // namespace cs
