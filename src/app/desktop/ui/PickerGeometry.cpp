#include "app/desktop/ui/PickerGeometry.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

constexpr float kStripShare = 0.14f;  // of the height, at the bottom
constexpr float kGapShare = 0.06f;

}  // namespace

PickerParts pickerParts(const CanvasRect& box) {
    const float strip = box.height * kStripShare;
    const float squareBottom = box.y + strip + box.height * kGapShare;
    return {{box.x, squareBottom, box.width, box.y + box.height - squareBottom},
            {box.x, box.y, box.width, strip}};
}

Vec2 fractionIn(const CanvasRect& rect, Vec2 point) {
    const auto share = [](float at, float start, float size) {
        return size > 0 ? std::clamp((at - start) / size, 0.0f, 1.0f) : 0.0f;
    };
    return {share(point.x, rect.x, rect.width), share(point.y, rect.y, rect.height)};
}

Color hsvColor(float hue, float saturation, float value) {
    const float h = (hue - std::floor(hue)) * 6.0f;
    const auto channel = [&](float offset) {
        const float k = std::fmod(offset + h, 6.0f);
        const float ramp = std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
        return value * (1.0f - saturation * ramp);
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

}  // namespace cs
