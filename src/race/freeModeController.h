#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Widgets.h"
#include "race/GiftPointer.h"
#include "race/SteeringModes.h"

namespace cs {

class freeModeController;

// The free-drive controller's class-wide value.
struct FreeModeStatics {
    Ref<freeModeController> instance;
};

// "M : SS" of the time left to the next gift box, in whole seconds.
std::string giftCountdownText(float seconds);

// Runs the free-drive city: the chosen car drives with no finish; a countdown announces each
// gift box, and driving into it pays a random reward of coins, stars or score.
class freeModeController : public Behaviour<freeModeController> {
  public:
    using Behaviour::Behaviour;

    static freeModeController* instance(Engine& engine) {
        return engine.global<FreeModeStatics>().instance.get();
    }

    // Set in the scene.
    std::vector<Ref<GameObject>> vehicals;
    std::vector<std::shared_ptr<Material>> skyboxes;
    Ref<GameObject> giftBox;
    std::vector<Ref<GameObject>> giftPos;
    std::vector<float> giftApearTime;
    std::vector<std::int32_t> coins, stars, scors;
    Ref<GameObject> girlPanel, rewardPanel;
    Ref<Text> rewardText, TimerText;
    Ref<GameObject> pausPanel;
    SteeringModes steering;
    GiftPointer giftPointer;

    // Run state.
    float timer = 0.0f;
    bool countTimer = false;
    Ref<GameObject> gift;
    Ref<GameObject> car;  // the chosen car, driven

    void Awake() override;
    void Update() override;

    // The car touched the gift box: pays it once.
    void GiftReward();
    // The announcement's and the reward panel's buttons.
    void girlOk();
    void RewardOK();
    void ButtonClick(const GameObject& button);

  private:
    // Scene start.
    void activateCar();
    void startCountdown();
    // The gift box.
    void spawnGift();
    void destroyGift();
    // Buttons.
    void pause();
    void resume();
    void home();

    bool adsEnabled() const;
};

}  // namespace cs
