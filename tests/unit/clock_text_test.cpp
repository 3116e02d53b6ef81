// The race's finish time and free drive's countdown share one clock rule: the time rounds to
// whole seconds before it splits into minutes, so the seconds never read 60.
#include <gtest/gtest.h>

#include "race/ClockText.h"
#include "race/RaceRules.h"
#include "race/freeModeController.h"

namespace cs {
namespace {

TEST(ClockTextTest, RoundsTheWholeTimeBeforeSplittingOffTheMinutes) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {
        {-61.0f, "0 : 00"},  {-0.01f, "0 : 00"},    {0.0f, "0 : 00"},
        {0.4f, "0 : 00"},    {0.5f, "0 : 01"},      {9.5f, "0 : 10"},
        {45.0f, "0 : 45"},   {59.4f, "0 : 59"},     {59.5f, "1 : 00"},
        {59.6f, "1 : 00"},   {60.0f, "1 : 00"},     {60.4f, "1 : 00"},
        {65.2f, "1 : 05"},   {119.4f, "1 : 59"},    {119.6f, "2 : 00"},
        {120.0f, "2 : 00"},  {3599.4f, "59 : 59"},  {3599.6f, "60 : 00"},
        {600.0f, "10 : 00"}, {6000.0f, "100 : 00"}, {1000000.0f, "16666 : 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(clockText(c.seconds), c.shown);
        EXPECT_EQ(finishTimeText(c.seconds), c.shown);
        EXPECT_EQ(giftCountdownText(c.seconds), c.shown);
    }
}

}  // namespace
}  // namespace cs
