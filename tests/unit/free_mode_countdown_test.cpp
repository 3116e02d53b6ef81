/*
 * Checks how a countdown in seconds is turned into text.
 */
#include <gtest/gtest.h>

#include "race/freeModeController.h"

namespace cs {
namespace {

TEST(FreeModeCountdownTest, ShowsWholeMinutesAndSecondsOfTheRoundedTime) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {
        {60.0f, "1 : 00"}, {59.6f, "1 : 00"}, {59.4f, "0 : 59"}, {45.0f, "0 : 45"},
        {9.5f, "0 : 10"},  {0.4f, "0 : 00"},  {0.0f, "0 : 00"},  {-0.01f, "0 : 00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(giftCountdownText(c.seconds), c.shown) << c.seconds;
    }
}

}  // namespace
}  // namespace cs
