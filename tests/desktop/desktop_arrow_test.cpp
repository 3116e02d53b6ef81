// The HUD's arrow as the window draws it: turned by its widget's rotation, clockwise on screen,
// its tip the way it points, and always inside the disc it stands on.
#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/ui/ArrowShape.h"

namespace cs {
namespace {

TEST(ArrowShape, ItsTipPointsTheWayItIsTurnedAndItStaysOnItsDisc) {
    const CanvasRect box{100, 200, 80, 80};  // window pixels, y down; centre 140, 240
    const struct {
        float degrees;
        float tipX, tipY;  // the tip's direction from the centre
    } turns[] = {
        {0, 0, -1},
        {90, 1, 0},
        {180, 0, 1},
        {-90, -1, 0},
        {45, 0.7071f, -0.7071f},
        {-135, -0.7071f, 0.7071f},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.degrees);
        const ArrowShape arrow = arrowShape(box, turn.degrees);
        const Vec2 tip = arrow.corners[0];
        const float reach = std::hypot(tip.x - 140, tip.y - 240);
        EXPECT_NEAR((tip.x - 140) / reach, turn.tipX, 1e-3f);
        EXPECT_NEAR((tip.y - 240) / reach, turn.tipY, 1e-3f);
        for (const Vec2& corner : arrow.corners) {
            EXPECT_LE(std::hypot(corner.x - 140, corner.y - 240), 40.0f) << "off its disc";
            EXPECT_LE(std::hypot(corner.x - 140, corner.y - 240), reach + 1e-3f)
                << "the tip reaches furthest";
        }
    }
}

TEST(ArrowShape, AWideBoxKeepsTheArrowInTheCircleAtItsMiddle) {
    const ArrowShape arrow = arrowShape({0, 0, 300, 60}, 90);
    for (const Vec2& corner : arrow.corners) {
        EXPECT_LE(std::hypot(corner.x - 150, corner.y - 30), 30.0f);
    }
}

}  // namespace
}  // namespace cs
