/*
 * Converts hue, saturation and value to a colour by choosing one of six sectors of the hue circle
 * and blending within it.
 */
#include "engine/Hsv.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cs {

Color hsvColor(float hue, float saturation, float value, float alpha) {
    const float h6 = (hue - std::floor(hue)) * 6.0f;
    // Hue 0.5 gives h6 = 3, so sector 3 with f = 0. The min keeps the index within the table when
    // rounding brings h6 to 6.
    const int sector = std::min(static_cast<int>(h6), 5);
    const float f = h6 - static_cast<float>(sector);
    const float v = value;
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

}  // namespace cs
