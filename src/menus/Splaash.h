#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

class Splaash;

struct SplaashStatics {
    Ref<Splaash> instance;
};

// The music keeper of the boot: gives "Music" its first-run volume, keeps the music playing
// across scenes, asks for the opening interstitial and hops on to "OrbisRelay".
class Splaash : public Behaviour<Splaash> {
  public:
    using Behaviour::Behaviour;

    static Splaash* instance(Engine& engine) {
        return engine.global<SplaashStatics>().instance.get();
    }

    Ref<GameObject> music;

    void Start() override;

  private:
    Routine Play();
};

}  // namespace cs
