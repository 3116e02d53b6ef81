#pragma once

#include <string>

#include "race/freeModeController.h"
#include "scenes/SceneKit.h"

namespace cs {

class Scene;

// The gift box's colour, which the HUD's arrow to it shares.
inline constexpr Color kGiftColor{0.9f, 0.2f, 0.6f, 1};

// The pieces of the free-drive scene, built in this order by buildFreeModeScene.
// The city's ground, streets, blocks and gift spots; returns the car's starting place.
GameObject& buildFreeModeCity(Scene& scene, freeModeController& freeMode);
// The ten cars at the starting place, and the chase camera.
void buildFreeModeCars(Scene& scene, freeModeController& freeMode, const GameObject& spawn);
void buildFreeModeHud(Scene& scene, freeModeController& freeMode);
// The gift box template and the announcement, reward and pause panels.
void buildFreeModePanels(Scene& scene, freeModeController& freeMode);

// A button that the controller's ButtonClick handles by the button object's name.
inline Button& addFreeModeButton(GameObject& parent, freeModeController& freeMode, std::string name,
                                 std::string label, WidgetRect rect) {
    Button& button = addButton(parent, std::move(name), std::move(label), rect);
    GameObject* object = &button.gameObject();
    button.onClick.add([&freeMode, object] { freeMode.ButtonClick(*object); });
    return button;
}

}  // namespace cs
