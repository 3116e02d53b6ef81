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
    // "Not now" on the review dialog, else "No" on the native dialog; false when none is up.
    bool dismiss();

  private:
    void buildNative(GameObject& overlay, SandboxPlatform& platform, Engine& engine);
    void buildReview(GameObject& overlay, SandboxPlatform& platform);

    Ref<GameObject> native_;
    Ref<Text> nativeTitle_;
    Ref<Text> nativeMessage_;
    Ref<GameObject> review_;
    Ref<Button> no_;
    Ref<Button> notNow_;
};

}  // namespace cs
