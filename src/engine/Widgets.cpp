#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

namespace cs {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

bool Button::click() {
    if (!pressable()) {
        return false;
    }
    onClick.invoke();
    return true;
}

bool Button::pointerDown() {
    if (!pressable()) {
        return false;
    }
    held_ = true;
    onPointerDown.invoke();
    return true;
}

bool Button::pointerUp() {
    if (!held_) {
        return false;
    }
    held_ = false;
    onPointerUp.invoke();
    return true;
}

float Slider::clamp(float v) const {
    if (std::isnan(v)) {
        return minValue;
    }
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::setValue(float value) {
    float next = clamp(value);
    if (next == value_) {
        return;
    }
    value_ = next;
    onValueChanged.invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = clamp(value);
}

void TextField::enter(const std::string& typed) {
    if (typed != text) {
        text = typed;
        onValueChanged.invoke(text);
    }
    onEndEdit.invoke(text);
}

}  // namespace cs
