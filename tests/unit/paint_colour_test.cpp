/*
 * Pins down the conversions between float colours, byte colours and hex text. The first tests
 * cover rounding between floats and bytes, the next ones writing hex text and reading it back
 * through the garage's hex field, and the last ones the stricter HTML colour parser. The two
 * readers differ on purpose in these tests: the field also takes text without "#" and with seven
 * digits, which the parser refuses. Text written by paintHex must be readable by the parser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Color32.h"
#include "engine/HtmlColor.h"
#include "garage/HexColorField.h"
#include "garage/Paint.h"

namespace cs {
namespace {

// Spells the channels out as numbers, so that a failed comparison prints, say, "255 128 0 255".
std::string bytes(Color32 c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
           std::to_string(c.a);
}

TEST(PaintChannels, FloatChannelsRoundToTheNearestByteWithHalvesToTheEvenOne) {
    struct Case {
        float channel;
        int byte;
        bool half;  // scaled, the channel lands exactly on a half
    };
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4. Values beyond 0 to 1 are
    // clamped, and NaN becomes 0.
    const Case cases[] = {
        {0.5f, 128, true},             // 127.5: the even neighbour is up
        {2.5f / 255.0f, 2, true},      // down
        {3.5f / 255.0f, 4, true},      // up
        {254.5f / 255.0f, 254, true},  // down
        {0.502f, 128, false},
        {0.0f, 0, false},
        {1.0f, 255, false},
        {1.2f, 255, false},
        {-0.3f, 0, false},
        {std::numeric_limits<float>::quiet_NaN(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        if (c.half) {
            // Dividing by 255 and multiplying again can lose a bit in float. This makes sure the
            // case still lands on an exact half; otherwise it would test ordinary rounding.
            const float scaled = c.channel * 255.0f;
            ASSERT_EQ(scaled - std::floor(scaled), 0.5f);
        }
        const auto byte = static_cast<std::uint8_t>(c.byte);
        const Color32 converted = toColor32({c.channel, c.channel, c.channel, c.channel});
        EXPECT_EQ(bytes(converted), bytes(Color32{byte, byte, byte, byte}));
    }
}

TEST(PaintChannels, EveryByteSurvivesTheTripThroughFloatChannels) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        // Green runs against the other channels, so mixing it up with one of them would show.
        const Color32 original{byte, static_cast<std::uint8_t>(255 - b), byte, byte};
        ASSERT_EQ(toColor32(toColor(original)), original) << b;
    }
    EXPECT_EQ(toColor(Color32{255, 0, 51, 255}), (Color{1.0f, 0.0f, 0.2f, 1.0f}));
}

TEST(PaintHex, HexTextIsUpperCasePairsWithAlphaOnlyWhenAsked) {
    struct Case {
        Color32 color;
        const char* plain;
        const char* withAlpha;
    };
    // Values below 16 need a leading zero: 10 is written as 0A and 1 as 01.
    const Case cases[] = {
        {{255, 128, 0, 255}, "#FF8000", "#FF8000FF"},
        {{10, 188, 222, 1}, "#0ABCDE", "#0ABCDE01"},
        {{0, 0, 0, 0}, "#000000", "#00000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paintHex(c.color, false), c.plain);
        EXPECT_EQ(paintHex(c.color, true), c.withAlpha);
    }
}

TEST(PaintHex, HexToColorReadsEachAcceptedFormAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool valid;
        Color32 color;
    };
    // Short forms double each digit, so the 8 in F008 becomes 88, which is 136. Long forms read
    // pairs: 12 34 56 78 gives 18, 52, 86 and 120. A trailing newline or leading space is enough
    // to be refused.
    const Case cases[] = {
        {"#F00", true, {255, 0, 0, 255}},
        {"F008", true, {255, 0, 0, 136}},
        {"#12345678", true, {18, 52, 86, 120}},
        {"#1234567", true, {17, 34, 51, 255}},  // seven digits: the first three
        {"#ff8000", true, {255, 128, 0, 255}},
        {"aBcDeF", true, {171, 205, 239, 255}},
        {"#12", false, {0, 0, 0, 0}},
        {"#GG0000", false, {0, 0, 0, 0}},
        {"#12345", false, {0, 0, 0, 0}},
        {"#123456789", false, {0, 0, 0, 0}},
        {"##F00", false, {0, 0, 0, 0}},
        {" #F00", false, {0, 0, 0, 0}},
        {"#F00\n", false, {0, 0, 0, 0}},
        {"", false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from values that no case expects, to show that refused text also overwrites the
        // colour, with four zeros.
        Color32 color{9, 9, 9, 9};
        EXPECT_EQ(HexColorField::HexToColor(c.text, color), c.valid);
        EXPECT_EQ(bytes(color), bytes(c.color));
    }
}

TEST(PaintHex, TheHexPatternTakesThreeFourSixSevenOrEightDigits) {
    const std::regex pattern{std::string(HexColorField::hexRegex)};
    for (int digits = 1; digits <= 10; ++digits) {
        const bool accepted =
            digits == 3 || digits == 4 || digits == 6 || digits == 7 || digits == 8;
        const std::string text(static_cast<std::size_t>(digits), 'a');
        // The optional "#" does not count as a digit, so both spellings must agree for each
        // length.
        EXPECT_EQ(std::regex_match(text, pattern), accepted) << digits;
        EXPECT_EQ(std::regex_match("#" + text, pattern), accepted) << "#" << digits;
    }
}

// Every text of up to ten characters from "#", a digit and a non-digit: the field takes exactly
// the texts its pattern matches.
TEST(PaintHex, HexToColorTakesWhatTheHexPatternMatches) {
    const std::regex pattern{std::string(HexColorField::hexRegex)};
    std::vector<std::string> texts{""};
    // The list grows while it is walked: each text shorter than ten is extended by each of the
    // three characters. Texts come out in order of length, so the loop can stop at the first one
    // of ten characters, when all shorter ones have been extended. That makes 88573 texts, the
    // empty one included.
    for (std::size_t start = 0; texts[start].size() < 10; ++start) {
        for (char c : {'#', 'c', 'G'}) {
            texts.push_back(texts[start] + c);
        }
    }
    for (const std::string& text : texts) {
        Color32 color;
        ASSERT_EQ(HexColorField::HexToColor(text, color), std::regex_match(text, pattern)) << text;
    }
}

TEST(HtmlColor, TheParserTakesTheFourHashFormsOnly) {
    struct Case {
        const char* text;
        std::optional<Color32> color;
    };
    const Case cases[] = {
        {"#FF8000", Color32{255, 128, 0, 255}},
        {"#ff8000cc", Color32{255, 128, 0, 204}},
        {"#F00", Color32{255, 0, 0, 255}},
        {"#F008", Color32{255, 0, 0, 136}},
        {"FF8000", std::nullopt},
        {"#1234567", std::nullopt},
        {"#12", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Color32> parsed = parseHtmlColor32(c.text);
        // Ends the test on a mismatch, so that *c.color below is read only when both sides hold a
        // value.
        ASSERT_EQ(parsed.has_value(), c.color.has_value());
        if (parsed) {
            EXPECT_EQ(bytes(*parsed), bytes(*c.color));
            EXPECT_EQ(parseHtmlColor(c.text), toColor(*c.color));
        }
    }
}

TEST(HtmlColor, WhatTheGameWritesParsesBackToTheSameBytes) {
    // The 7 has to be written as 07 to parse back. Without alpha the 99 is not written, and the
    // parser fills in 255.
    const Color32 paint{18, 200, 7, 99};
    for (bool withAlpha : {false, true}) {
        const Color32 expected{18, 200, 7, withAlpha ? std::uint8_t{99} : std::uint8_t{255}};
        EXPECT_EQ(parseHtmlColor32(paintHex(paint, withAlpha)), expected);
    }
}

}  // namespace
}  // namespace cs
