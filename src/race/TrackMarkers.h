#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace cs {

class Engine;

// A speed bump across the road: notes in the log when the player's car rolls onto it.
class SpeedBracker : public Behaviour<SpeedBracker> {
  public:
    using Behaviour::Behaviour;
    void OnTriggerEnter(Collider& other) override;
};

// A gift box beside the road: notes in the log when the player's car reaches it.
class GiftCollector : public Behaviour<GiftCollector> {
  public:
    using Behaviour::Behaviour;
    void OnTriggerEnter(Collider& other) override;
};

// The level's stunt zone. The one started last is the class-wide instance; a stunt scored
// through Enabler() closes the zone until five seconds of game time have passed.
class StuntEnabler : public Behaviour<StuntEnabler> {
  public:
    using Behaviour::Behaviour;
    static constexpr float kRearmSeconds = 5.0f;

    Ref<GameObject> stunt;  // the ramp or crest the zone belongs to
    bool armed = false;

    static StuntEnabler* instance(Engine& engine);
    void Start() override;
    void Enabler();
};

struct StuntEnablerStatics {
    Ref<StuntEnabler> instance;
};

// A spinning obstacle: turns about its own vertical axis by `speed` degrees every frame,
// whatever the time scale.
class HurdleMover : public Behaviour<HurdleMover> {
  public:
    using Behaviour::Behaviour;
    float speed = 2.0f;

    void Update() override;
};

}  // namespace cs
