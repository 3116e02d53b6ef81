#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

class SplashScript;

struct SplashScriptStatics {
    Ref<SplashScript> instance;
};

// The splash with its progress bar: keeps the music alive, shows the splash banners and opens
// "Main" after a while.
class SplashScript : public Behaviour<SplashScript> {
  public:
    using Behaviour::Behaviour;

    // None once the splash is gone; the music stays reachable through splashMusic().
    static SplashScript* instance(Engine& engine) {
        return engine.global<SplashScriptStatics>().instance.get();
    }

    Ref<Image> slider;
    Ref<Text> ProgressText;
    Ref<GameObject> music;

    void Start() override;
    void Update() override;

  private:
    Routine LoadOrbisRelay();
};

}  // namespace cs
