#include "menus/LoadingProgress.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

// Halves go to the even neighbour; anything off a half goes to the nearer whole number.
TEST(LoadingProgressTest, PercentRoundsHalvesToEven) {
    struct Case {
        float fill;
        const char* shown;
    };
    const Case cases[] = {
        {0.0f, "0%"},    {0.125f, "12%"},  {0.375f, "38%"},  {0.625f, "62%"},
        {0.875f, "88%"}, {0.1251f, "13%"}, {0.1249f, "12%"}, {0.22f, "22%"},
        {0.6f, "60%"},   {0.52f, "52%"},   {0.999f, "100%"}, {1.0f, "100%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(progressPercent(c.fill), c.shown) << c.fill;
    }
}

}  // namespace
}  // namespace cs
