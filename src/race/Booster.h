#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

class Booster;
class ChaseCamera;

struct BoosterStatics {
    Ref<Booster> instance;
    float cameraPos1 = 0.0f;  // the car's normal chase distance
};

// The HUD nitro button: held, the car runs on its boosted tuning and the camera pulls back. In
// the level sets a bar drains while held and only nitro pick-ups refill it.
class Booster : public Behaviour<Booster> {
  public:
    using Behaviour::Behaviour;

    static Booster* instance(Engine& engine) {
        return engine.global<BoosterStatics>().instance.get();
    }

    Ref<GameObject> racer;
    Ref<GameObject> playerCar;
    Ref<Image> fillNos;
    Ref<Image> fillBg;
    bool IsFillAmount = false;
    bool is_Accelarator = true;
    bool iscameraMove = false;
    float cameraPos2 = 0.0f;
    Ref<GameObject> nosPartical;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Pointer down and up on the button.
    void press();
    void switchMethodeUp();

  private:
    bool inFreeMode() const;
    int carIndex() const;
    void drain();
    void moveCamera();

    Ref<ChaseCamera> camera_;  // the active vehicle camera, found on first use
};

}  // namespace cs
