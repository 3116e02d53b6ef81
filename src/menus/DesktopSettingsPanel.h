#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "model/DesktopSettings.h"

namespace cs {

// The settings dialog's desktop rows: when the touch controls show, window or full screen,
// vertical sync, and the driving keys, whose panel takes a row's new key after the row is
// pressed. Each choice is saved at once; the window applies it.
class DesktopSettingsPanel : public Behaviour<DesktopSettingsPanel> {
  public:
    using Behaviour::Behaviour;

    // Set in the scene.
    Ref<Button> touchControls, display, vsync;
    Ref<GameObject> keysPanel;
    std::array<Ref<Button>, kDrivingActionCount> keyRows;

    void OnEnable() override { refresh(); }

    void nextTouchControls();
    void toggleDisplay();
    void toggleVSync();
    void openKeys();
    void closeKeys();
    // The row waits for a key: the next one pressed drives `action` (Escape leaves it as it was).
    void waitForKey(DrivingAction action);
    void defaultKeys();

    // Every row's label from the save.
    void refresh();

  private:
    void take(const std::string& keyName);

    std::optional<DrivingAction> waiting_;
};

}  // namespace cs
