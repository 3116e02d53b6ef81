#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

// Small builders the scene files share: widgets named as scripts address them, placed on the
// 1920 × 1080 canvas.
GameObject& addPanel(GameObject& parent, std::string name, WidgetRect rect);
// A panel that must be answered: while it shows, nothing under it takes the pointer.
GameObject& addDialog(GameObject& parent, std::string name, WidgetRect rect);
Text& addText(GameObject& parent, std::string name, std::string text, WidgetRect rect);
Button& addButton(GameObject& parent, std::string name, std::string label, WidgetRect rect,
                  std::function<void()> onClick = {});
Slider& addSlider(GameObject& parent, std::string name, WidgetRect rect);
TextField& addTextField(GameObject& parent, std::string name, WidgetRect rect);

// A rectangle of `size` whose centre sits at `position` from the canvas centre.
inline WidgetRect at(float x, float y, float width = 320, float height = 90) {
    return WidgetRect{{0.5f, 0.5f}, {x, y}, {width, height}};
}

}  // namespace cs
