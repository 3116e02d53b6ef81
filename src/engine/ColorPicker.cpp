#include "engine/ColorPicker.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cs {

namespace {

float unit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

Color clamped(Color c) {
    return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

Color fromHsv(float hue, float saturation, float brightness, float alpha) {
    const float h6 = (hue >= 1.0f ? 0.0f : hue) * 6.0f;
    const int sector = std::min(static_cast<int>(h6), 5);
    const float f = h6 - static_cast<float>(sector);
    const float v = brightness;
    const float p = v * (1.0f - saturation);
    const float q = v * (1.0f - saturation * f);
    const float t = v * (1.0f - saturation * (1.0f - f));
    const std::array<Color, 6> sectors{{
        {v, t, p, alpha},
        {q, v, p, alpha},
        {p, v, t, alpha},
        {p, q, v, alpha},
        {t, p, v, alpha},
        {v, p, q, alpha},
    }};
    return sectors[static_cast<std::size_t>(sector)];
}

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

void ColorPicker::pick() {
    show(fromHsv(hue_, saturation_, brightness_, value_.a));
}

void ColorPicker::show(Color next) {
    if (next == value_) {
        return;
    }
    value_ = next;
    onValueChanged.invoke(value_);
}

}  // namespace cs
