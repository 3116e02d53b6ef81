#pragma once

#include "engine/Component.h"
#include "platform/sandbox/SandboxAdCards.h"
#include "platform/sandbox/SandboxDialogs.h"
#include "platform/sandbox/SandboxGamesScreens.h"

namespace cs {

class SandboxPlatform;

// The outside services drawn in the window: a kept-alive overlay over every scene, whose
// widgets follow what the sandbox services have on screen each frame, and whose frames run the
// services' timed answers (the configured fill).
class SandboxScreens : public Behaviour<SandboxScreens> {
  public:
    using Behaviour::Behaviour;

    void build(SandboxPlatform& platform, const GameConfig& config);
    void Update() override;
    // A full-screen advert or a service's screen or dialog: the game underneath takes no input.
    bool modalShown() const;
    // The way out of the topmost one (Escape in the window): its "No", "Cancel", "Not now" or
    // "Close". False when there is none, or an advert does not offer its close button yet.
    bool dismissTopmost();

  private:
    SandboxPlatform* platform_ = nullptr;
    SandboxAdCards adverts_;
    SandboxGamesScreens games_;
    SandboxDialogs dialogs_;
};

}  // namespace cs
