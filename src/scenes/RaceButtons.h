#pragma once

#include <string>

#include "race/GamePlayController.h"
#include "scenes/SceneKit.h"

namespace cs {

// A race button that the controller's dispatcher handles by the button object's name.
inline Button& addDispatched(GameObject& parent, GamePlayController& race, std::string name,
                             std::string label, WidgetRect rect) {
    Button& button = addButton(parent, std::move(name), std::move(label), rect);
    GameObject* object = &button.gameObject();
    button.onClick.add([&race, object] { race.PanelButtonClick(*object); });
    return button;
}

}  // namespace cs
