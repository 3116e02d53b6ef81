/*
 * Keeps a colour and its hue, saturation and brightness in step. Assignments set the colour and
 * derive the other three from it; drags on the square or hue strip set those and build the colour
 * from them. Listeners are called after the state is updated.
 */
#include "engine/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/Hsv.h"

namespace cs {

namespace {

float unit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

Color clamped(Color c) {
    return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

// Needs a range above 0, as followValue ensures. Red 1, green 0, blue 0.5 gives -0.5, then -0.083,
// which wraps to 0.917.
float hueOf(Color c, float high, float range) {
    float h = 0.0f;
    if (high == c.r) {
        h = (c.g - c.b) / range;
    } else if (high == c.g) {
        h = 2.0f + (c.b - c.r) / range;
    } else {
        h = 4.0f + (c.r - c.g) / range;
    }
    h /= 6.0f;
    return h < 0.0f ? h + 1.0f : h;
}

}  // namespace

void ColorPicker::setValue(Color next) {
    // Compared after clamping, so assigning red 2 over red 1 raises nothing.
    if (clamped(next) == value_) {
        return;
    }
    SetValueWithoutNotify(next);
    onValueChanged.invoke(value_);
}

void ColorPicker::SetValueWithoutNotify(Color next) {
    value_ = clamped(next);
    followValue();
}

void ColorPicker::followValue() {
    const float high = std::max({value_.r, value_.g, value_.b});
    const float range = high - std::min({value_.r, value_.g, value_.b});
    brightness_ = high;
    if (high > 0.0f) {
        saturation_ = range / high;
    }
    if (range > 0.0f) {
        hue_ = hueOf(value_, high, range);
    }
}

bool ColorPicker::drag(Vec2 point) {
    if (!usable()) {
        return false;
    }
    saturation_ = unit(point.x);
    brightness_ = unit(point.y);
    pick();
    return true;
}

bool ColorPicker::dragHue(float hue) {
    if (!usable()) {
        return false;
    }
    hue_ = unit(hue);
    pick();
    return true;
}

bool ColorPicker::dragAlpha(float alpha) {
    if (!usable()) {
        return false;
    }
    show({value_.r, value_.g, value_.b, unit(alpha)});
    return true;
}

// The hue and saturation stay as dragged even when the resulting colour is unchanged and show
// raises nothing.
void ColorPicker::pick() {
    show(hsvColor(hue_, saturation_, brightness_, value_.a));
}

void ColorPicker::show(Color next) {
    if (next == value_) {
        return;
    }
    value_ = next;
    onValueChanged.invoke(value_);
}

}  // namespace cs
