#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

namespace cs {

// The garage's loading overlay: a bar that starts at 22 % each time it shows.
class Loading_Garage : public Behaviour<Loading_Garage> {
  public:
    using Behaviour::Behaviour;

    Ref<Image> slider;
    Ref<Text> ProgressText;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace cs
