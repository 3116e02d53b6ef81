#include <gtest/gtest.h>

#include "race/ClockText.h"

namespace cs {
namespace {

TEST(ClockTextTest, EachRoundingSplitsMinutesAndSecondsAtItsOwnPlace) {
    const struct {
        float seconds;
        const char* wholeTime;
        const char* pastTheMinute;
    } cases[] = {
        {0.0f, "0 : 00", "0 : 00"},        {0.4f, "0 : 00", "0 : 00"},
        {9.5f, "0 : 10", "0 : 10"},        {59.4f, "0 : 59", "0 : 59"},
        {59.5f, "1 : 00", "0 : 60"},       {60.0f, "1 : 00", "1 : 00"},
        {119.5f, "2 : 00", "1 : 60"},      {3599.4f, "59 : 59", "59 : 59"},
        {6000.0f, "100 : 00", "100 : 00"}, {1000000.0f, "16666 : 40", "16666 : 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(clockText(c.seconds, SecondsRounding::wholeTime), c.wholeTime);
        EXPECT_EQ(clockText(c.seconds, SecondsRounding::pastTheMinute), c.pastTheMinute);
    }
    EXPECT_EQ(clockText(-61.0f, SecondsRounding::wholeTime), "0 : 00");
}

}  // namespace
}  // namespace cs
