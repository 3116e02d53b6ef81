#include "app/desktop/ui/StarShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cs {

namespace {
// The notches sit at this share of the points' radius: a regular star's, 0.382.
constexpr float kNotchRatio = 0.382f;
}  // namespace

// Between them the points reach from 18° above the centre to 54° below it (sin 54° = 0.809):
// the star is shifted down by the difference so it sits centred in its box.
std::array<Vec2, 10> starCorners(const CanvasRect& box, float inset) {
    const float side = std::min(box.width, box.height);
    const float outer = std::max(0.0f, side / 2 - inset);
    const float notch = std::max(0.0f, side / 2 * kNotchRatio - inset * kNotchRatio);
    const float centreX = box.x + box.width / 2;
    const float centreY = box.y + box.height / 2 + outer * (1.0f - 0.809017f) / 2;
    std::array<Vec2, 10> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / 5.0f;
        const float radius = i % 2 == 0 ? outer : notch;
        corners[static_cast<std::size_t>(i)] = {centreX + radius * std::sin(angle),
                                                centreY - radius * std::cos(angle)};
    }
    return corners;
}

}  // namespace cs
