#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"

namespace cs {

// "No video available, try again later": said on screen for a few seconds when the player asks
// for a rewarded video and none is ready. It sits over every scene and never takes a touch.
class NoVideoNotice : public Behaviour<NoVideoNotice> {
  public:
    using Behaviour::Behaviour;

    static constexpr float kShownFor = 2.5f;
    static constexpr const char* kText = "No video available, try again later";

    // Shows the notice (again from the start when it is already up).
    static void show(Engine& engine);

    void Update() override;

  private:
    float left_ = 0;
};

}  // namespace cs
