/*
 * Adds ready-made widgets to the sandbox's screens: each helper creates a named child under the
 * given parent, puts one widget component on it and fills in its fields. The returned reference
 * lets the caller go on adjusting that widget.
 */
#include "platform/sandbox/SandboxWidgets.h"

#include <utility>

namespace cs {

WidgetRect centredRect(float x, float y, float width, float height) {
    // The first pair stays at one half on both axes, so callers vary only the offset and the size.
    return WidgetRect{{0.5f, 0.5f}, {x, y}, {width, height}};
}

WidgetRect wholeScreen() {
    return centredRect(0, 0, 1920, 1080);
}

Image& addSandboxPanel(GameObject& parent, const std::string& name, WidgetRect rect, Color color) {
    Image& image = parent.createChild(name).AddComponent<Image>();
    image.rect = rect;
    image.color = color;
    return image;
}

Text& addSandboxText(GameObject& parent, const std::string& name, std::string text, WidgetRect rect,
                     int fontSize) {
    Text& widget = parent.createChild(name).AddComponent<Text>();
    widget.text = std::move(text);
    widget.rect = rect;
    widget.fontSize = fontSize;
    return widget;
}

Button& addSandboxButton(GameObject& parent, const std::string& name, std::string label,
                         WidgetRect rect, std::function<void()> onClick) {
    Button& button = parent.createChild(name).AddComponent<Button>();
    button.label = std::move(label);
    button.rect = rect;
    // The handler runs at later clicks, so whatever it captures by reference has to live at least
    // as long as the button.
    button.onClick.add(std::move(onClick));
    return button;
}

}  // namespace cs
