#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

class playercontroller;

// Class-wide values of the car's contact handler and of the booster.
struct PlayerStatics {
    Ref<playercontroller> instance;
    std::string activeScene;  // the scene running when the car (or the booster) started
};

// On the player's car: turns trigger contacts into game events (nitro, gifts, coins,
// checkpoints, the finish, speed zones, crashes) and puts the car back on a revive.
class playercontroller : public Behaviour<playercontroller> {
  public:
    using Behaviour::Behaviour;

    static playercontroller* instance(Engine& engine) {
        return engine.global<PlayerStatics>().instance.get();
    }

    Ref<GameObject> Boost;
    Ref<GameObject> checkPosition;
    bool isgameover = true;
    Ref<GameObject> coinsMover;
    Ref<GameObject> coinPos;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Revive();

  private:
    void pickNitro(GameObject& pickUp);
    void pickGift();
    void pickCoin(GameObject& coin);
    void passCheckpoint(GameObject& checkpoint);
    void crossFinish();
    void FinishpanelShow();
    void crash();
    void GameoverMether();
    void killEngine();
};

}  // namespace cs
