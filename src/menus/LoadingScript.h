#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

// The race's loading overlay: shows the panel the race chose in Loading_Index (1 finish,
// 2 pause, 3 crash) and fills that panel's bar while it is up.
class LoadingScript : public Behaviour<LoadingScript> {
  public:
    using Behaviour::Behaviour;

    // One entry per panel index, 0 to 3.
    std::vector<Ref<GameObject>> LoadingPanels;
    std::vector<Ref<Image>> slider;
    std::vector<Ref<Text>> ProgressText;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    std::size_t panelCount() const;
    void hideBanners();
};

}  // namespace cs
