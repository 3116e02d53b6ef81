#include <gtest/gtest.h>

#include "engine/Hsv.h"

namespace cs {
namespace {

TEST(HsvTest, EachSixthOfTheWheelBlendsTowardsTheNextPrimaryOrSecondary) {
    struct Case {
        float hue, saturation, value;
        Color colour;
    };
    const Case cases[] = {
        {0.0f, 1, 1, {1, 0, 0, 1}},
        {1.0f / 12, 1, 1, {1, 0.5f, 0, 1}},
        {2.0f / 12, 1, 1, {1, 1, 0, 1}},
        {3.0f / 12, 1, 1, {0.5f, 1, 0, 1}},
        {5.0f / 12, 1, 1, {0, 1, 0.5f, 1}},
        {7.0f / 12, 1, 1, {0, 0.5f, 1, 1}},
        {9.0f / 12, 1, 1, {0.5f, 0, 1, 1}},
        {11.0f / 12, 1, 1, {1, 0, 0.5f, 1}},
        {0.25f, 0.5f, 0.8f, {0.6f, 0.8f, 0.4f, 1}},
        {0.75f, 0, 0.3f, {0.3f, 0.3f, 0.3f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        const Color got = hsvColor(c.hue, c.saturation, c.value);
        EXPECT_NEAR(got.r, c.colour.r, 1e-6);
        EXPECT_NEAR(got.g, c.colour.g, 1e-6);
        EXPECT_NEAR(got.b, c.colour.b, 1e-6);
        EXPECT_EQ(got.a, 1.0f);
    }
}

TEST(HsvTest, HueWrapsRoundTheWheelAndAlphaPassesThrough) {
    const Color quarter = hsvColor(0.25f, 0.5f, 0.8f, 0.4f);
    for (float hue : {1.25f, -0.75f, 3.25f}) {
        EXPECT_EQ(hsvColor(hue, 0.5f, 0.8f, 0.4f), quarter) << hue;
    }
    EXPECT_EQ(hsvColor(1.0f, 1, 1), hsvColor(0.0f, 1, 1));
    EXPECT_EQ(quarter.a, 0.4f);
}

}  // namespace
}  // namespace cs
