#include "app/desktop/ui/ArrowShape.h"

#include <algorithm>

#include "app/desktop/ui/ShapeTurn.h"

namespace cs {

namespace {

// The upright arrow as shares of the box's side, from its centre (y down): the tip, the head's
// right barb, down the shaft's right side, up its left side and the left barb. The fan's centre
// sits just inside the head, from where every corner is in sight.
constexpr std::array<Vec2, 7> kUpright{{
    {0.0f, -0.42f},
    {0.32f, 0.0f},
    {0.11f, 0.0f},
    {0.11f, 0.4f},
    {-0.11f, 0.4f},
    {-0.11f, 0.0f},
    {-0.32f, 0.0f},
}};
constexpr Vec2 kFanCentre{0.0f, -0.05f};

}  // namespace

ArrowShape arrowShape(const CanvasRect& box, float degrees) {
    const float side = std::min(box.width, box.height);
    const Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
    const auto place = [&](Vec2 share) {
        return turnedAbout({middle.x + share.x * side, middle.y + share.y * side}, middle, degrees);
    };
    ArrowShape arrow;
    arrow.centre = place(kFanCentre);
    std::transform(kUpright.begin(), kUpright.end(), arrow.corners.begin(), place);
    return arrow;
}

}  // namespace cs
