#pragma once

#include "engine/Component.h"

namespace cs {

// Boot steps that only pass control on to the next scene.

// Opens build position 1 two seconds (scaled time) after its start.
class Splash : public Behaviour<Splash> {
  public:
    using Behaviour::Behaviour;
    void Start() override;

  private:
    void PlayScene();
};

// The second boot path: straight on to "OrbisRelayNew".
class SplashScriptNew : public Behaviour<SplashScriptNew> {
  public:
    using Behaviour::Behaviour;
    void Start() override;
};

// The hop on the way to the main menu: "Main" in the background after 1.2 s of real time.
class OrbisRelayScrip : public Behaviour<OrbisRelayScrip> {
  public:
    using Behaviour::Behaviour;
    void Start() override;

  private:
    Routine Play();
};

// The hop of the second boot path: straight on to "MainMenuNew".
class OrbisRelayToMainMenuNew : public Behaviour<OrbisRelayToMainMenuNew> {
  public:
    using Behaviour::Behaviour;
    void Start() override;
};

}  // namespace cs
