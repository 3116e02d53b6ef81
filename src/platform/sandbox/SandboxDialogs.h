#pragma once

#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

class Engine;
class SandboxPlatform;

// The native dialog and the in-app review drawn as modal dialogs once the player decides. A
// native dialog's "Yes" opens its link, as the system's own dialog does.
class SandboxDialogs {
  public:
    void build(GameObject& overlay, SandboxPlatform& platform, Engine& engine);
    void update(SandboxPlatform& platform);
    bool shown() const;

  private:
    void buildNative(GameObject& overlay, SandboxPlatform& platform, Engine& engine);
    void buildReview(GameObject& overlay, SandboxPlatform& platform);

    Ref<GameObject> native_;
    Ref<Text> nativeTitle_;
    Ref<Text> nativeMessage_;
    Ref<GameObject> review_;
};

}  // namespace cs
