#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

namespace cs {

// The settings dialog's ghost row: whether the level's ghost races beside the player, saved at
// once.
class GhostSetting : public Behaviour<GhostSetting> {
  public:
    using Behaviour::Behaviour;

    Ref<Button> button;  // set in the scene

    void OnEnable() override { refresh(); }
    void toggle();
    void refresh();
};

}  // namespace cs
