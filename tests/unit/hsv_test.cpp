/*
 * Holds hsvColor to colours worked out by hand, within a tolerance where rounding may differ and
 * exactly where it must not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Hsv.h"

namespace cs {
namespace {

// The worst of the four channels, so one bound covers them all, alpha included.
float largestDifference(Color a, Color b) {
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

TEST(HsvTest, MidwayThroughEachSixthOfTheWheelTheChangingChannelIsHalfway) {
    const std::pair<float, Color> midpoints[] = {
        {1.0f / 12, {1, 0.5f, 0, 1}}, {3.0f / 12, {0.5f, 1, 0, 1}}, {5.0f / 12, {0, 1, 0.5f, 1}},
        {7.0f / 12, {0, 0.5f, 1, 1}}, {9.0f / 12, {0.5f, 0, 1, 1}}, {11.0f / 12, {1, 0, 0.5f, 1}},
    };
    for (const auto& [hue, colour] : midpoints) {
        EXPECT_LT(largestDifference(hsvColor(hue, 1, 1), colour), 1e-6f) << hue;
    }
}

TEST(HsvTest, SaturationFadesToGreyValueScalesAndHueWraps) {
    const Color quarter = hsvColor(0.25f, 0.5f, 0.8f, 0.4f);
    // Value 0.8 at half saturation puts the lowest channel at 0.4; red, halfway through its sixth,
    // lies between them at 0.6.
    EXPECT_LT(largestDifference(quarter, {0.6f, 0.8f, 0.4f, 0.4f}), 1e-6f);
    EXPECT_EQ(hsvColor(0.75f, 0, 0.3f), (Color{0.3f, 0.3f, 0.3f, 1}));
    // These hues are exact in binary, so wrapping must give exactly the same colour.
    for (float hue : {1.25f, -0.75f, 3.25f}) {
        EXPECT_EQ(hsvColor(hue, 0.5f, 0.8f, 0.4f), quarter) << hue;
    }
    EXPECT_EQ(hsvColor(1.0f, 1, 1), hsvColor(0.0f, 1, 1));
}

}  // namespace
}  // namespace cs
