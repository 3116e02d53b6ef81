// The window's UTF-8 decoding: what every glyph and every erased character is read from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/text/Utf8.h"

namespace cs {
namespace {

using namespace std::string_literals;

// What decodeUtf8 puts in place of bytes it cannot decode. The text may also hold this point
// itself, well formed as EF BF BD, and then it is no sign of breakage.
constexpr char32_t kBad = 0xFFFD;

// A sequence cut short counts once, with the good bytes it had: F0 9F 9A before "b" gives one
// replacement. A byte that cannot follow its lead ends the sequence there, so in E0 80 AF the lead
// is broken alone and 80 and AF are each stray: three.
TEST(Utf8Test, OnlyWellFormedSequencesDecodeAndEachBrokenOneIsOneReplacement) {
    struct Case {
        const char* name;
        // A std::string, not a pointer, so the nul inside "A\0z"s counts as text.
        std::string text;
        std::vector<char32_t> points;
    };
    // Some literals are split because a hex escape takes every hex digit after it: "\xC3A" would
    // be one escape.
    const Case cases[] = {
        {"empty", "", {}},
        {"ascii and nul", "A\0z"s, {'A', 0, 'z'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE2\x89\xA5", {0x2265}},
        {"four bytes", "\xF0\x9F\x9A\x97", {0x1F697}},
        {"the last point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"a replacement in the text", "\xEF\xBF\xBD", {0xFFFD}},
        {"a continuation that is not",
         "\xC3"
         "A",
         {kBad, 'A'}},
        {"overlong slash", "\xC0\xAF", {kBad, kBad}},
        {"overlong three bytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
        {"a surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"no lead byte", "\xF5\x80", {kBad, kBad}},
        {"a stray continuation", "a\x80z", {'a', kBad, 'z'}},
        {"cut short at the end", "a\xE2\x89", {'a', kBad}},
        {"cut short before text",
         "\xF0\x9F\x9A"
         "b",
         {kBad, 'b'}},
        {"cut short by another lead", "\xE2\xC3\xA9", {kBad, 0xE9}},
        {"the standard's example",
         "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         {'a', kBad, kBad, kBad, 'b', kBad, 'c', kBad, kBad, 'd'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.text), c.points) << c.name;
    }
}

// Erasing must agree with decoding: E2 89 at the end shows as one replacement and goes whole,
// while of two stray 80 bytes only the last goes.
TEST(Utf8Test, ErasingTakesTheLastPointOrTheLastBrokenSequence) {
    struct Case {
        std::string text;
        std::string left;
    };
    const Case cases[] = {
        {"", ""},
        {"ab", "a"},
        {"a\xC3\xA9", "a"},
        {"\xF0\x9F\x9A\x97", ""},
        {"a\x80\x80", "a\x80"},
        {"a\xE2\x89", "a"},
        {"\xC3"
         "A",
         "\xC3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dropLastCodePoint(c.text), c.left) << c.text;
    }
}

}  // namespace
}  // namespace cs
