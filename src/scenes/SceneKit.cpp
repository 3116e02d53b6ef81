/*
 * Each builder creates a named child under the given parent, puts one widget on it, sets its
 * rectangle and returns a reference so the caller can finish the set-up. Panels and dialogs come
 * back as the object, because other widgets are parented to them, while the rest come back as the
 * component.
 */
#include "scenes/SceneKit.h"

#include <utility>

namespace cs {

GameObject& addPanel(GameObject& parent, std::string name, WidgetRect rect) {
    GameObject& panel = parent.createChild(std::move(name));
    Image& background = panel.AddComponent<Image>();
    background.rect = rect;
    background.color = Color{0.08f, 0.1f, 0.16f, 0.92f};
    return panel;
}

GameObject& addDialog(GameObject& parent, std::string name, WidgetRect rect) {
    GameObject& dialog = addPanel(parent, std::move(name), rect);
    // addPanel has just added the Image, so this lookup finds one to mark.
    dialog.GetComponent<Image>()->modal = true;
    return dialog;
}

Text& addText(GameObject& parent, std::string name, std::string text, WidgetRect rect) {
    Text& widget = parent.createChild(std::move(name)).AddComponent<Text>();
    widget.text = std::move(text);
    widget.rect = rect;
    return widget;
}

Button& addButton(GameObject& parent, std::string name, std::string label, WidgetRect rect,
                  std::function<void()> onClick) {
    Button& button = parent.createChild(std::move(name)).AddComponent<Button>();
    button.label = std::move(label);
    button.rect = rect;
    // Calling an empty std::function throws, so without an action no listener is added.
    if (onClick) {
        button.onClick.add(std::move(onClick));
    }
    return button;
}

Slider& addSlider(GameObject& parent, std::string name, WidgetRect rect) {
    Slider& slider = parent.createChild(std::move(name)).AddComponent<Slider>();
    slider.rect = rect;
    return slider;
}

TextField& addTextField(GameObject& parent, std::string name, WidgetRect rect) {
    TextField& field = parent.createChild(std::move(name)).AddComponent<TextField>();
    field.rect = rect;
    return field;
}

}  // namespace cs
