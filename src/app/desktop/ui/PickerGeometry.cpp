/*
 * Splits a box into a bottom strip and the area above it, and turns points into fractions of a
 * rectangle.
 */
#include "app/desktop/ui/PickerGeometry.h"

#include <algorithm>

namespace cs {

namespace {

constexpr float kStripShare = 0.14f;  // of the height, at the bottom
constexpr float kGapShare = 0.06f;

}  // namespace

PickerParts pickerParts(const CanvasRect& box) {
    const float strip = box.height * kStripShare;
    // For a height of 100 from y 0, the strip ends at 14 and the upper area starts at 20.
    const float squareBottom = box.y + strip + box.height * kGapShare;
    return {{box.x, squareBottom, box.width, box.y + box.height - squareBottom},
            {box.x, box.y, box.width, strip}};
}

Vec2 fractionIn(const CanvasRect& rect, Vec2 point) {
    const auto share = [](float at, float start, float size) {
        // An empty rectangle gives 0 instead of dividing by zero.
        return size > 0 ? std::clamp((at - start) / size, 0.0f, 1.0f) : 0.0f;
    };
    return {share(point.x, rect.x, rect.width), share(point.y, rect.y, rect.height)};
}

}  // namespace cs
