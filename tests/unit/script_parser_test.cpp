/*
 * Fixes how the text of a script becomes commands. splitScriptLine is tested for cutting one line
 * into words, and parseScript for numbering lines, checking arguments and reporting the first bad
 * line. Nothing is run: a script is accepted or refused by its text alone, so the names in it need
 * not exist in a scene.
 */
#include "app/host/ScriptParser.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

using namespace std::string_view_literals;

// Quotes keep blanks and a # as part of the word; outside them a # starts a comment.
TEST(ScriptParserTest, SplitsOnBlanksKeepsQuotedBlanksAndDropsComments) {
    std::string error;
    const auto words = splitScriptLine("  expect text Title \"Level 1 #2\"  # the title", error);
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words, (Words{"expect", "text", "Title", "Level 1 #2"}));
    // A pair of quotes with nothing between them still counts as a word, so a command can be given
    // an empty argument.
    EXPECT_EQ(*splitScriptLine("type Name \"\"", error), (Words{"type", "Name", ""}));
    EXPECT_EQ(*splitScriptLine(R"(expect log "named \"Main\" \\o/")", error),
              (Words{"expect", "log", R"(named "Main" \o/)"}));
}

TEST(ScriptParserTest, KeepsLineNumbersOfCommandsPastBlankAndCommentLines) {
    std::string error;
    const auto script = parseScript("# setup\n\nseed 4\r\n  press Go\n", error);
    ASSERT_TRUE(script.has_value()) << error;
    ASSERT_EQ(script->size(), 2u);
    EXPECT_EQ((*script)[0].line, 3);
    EXPECT_EQ((*script)[1].line, 4);
    EXPECT_EQ((*script)[1].words, (Words{"press", "Go"}));
}

TEST(ScriptParserTest, RefusesABadLineNamingItAndWhatIsWrong) {
    struct Case {
        // A view carries its length, so the case with a NUL byte, written with the sv suffix,
        // reaches the parser whole. A plain char pointer would end at the NUL.
        std::string_view script;
        const char* error;
    };
    // Some cases differ by the check they fail. For frames, 9223372036854775807 fits in 64 bits
    // and is refused as too large, while 99999999999999999999 does not fit and is refused as a
    // number. nan is refused before the range check, as comparisons with it are false.
    const Case cases[] = {
        {"wait 1\nfly away", "script:2: unknown command 'fly'"},
        {"wait soon", "script:1: SECONDS must be a number, got 'soon'"},
        {"frames -3", "script:1: N must be a whole number ≥ 0, got '-3'"},
        {"press", "script:1: usage: press NAME"},
        {"press A B", "script:1: usage: press NAME"},
        {"store earn int 1.5", "script:1: '1.5' is not a int value"},
        {"store earn double 1", "script:1: expected int|float|string, got 'double'"},
        {"sky noon", "script:1: 'noon' is not day, dusk or night"},
        {"clock 2026-02-30T10:00:00",
         "script:1: '2026-02-30T10:00:00' is not a local date and time"},
        {"orientation sideways", "script:1: expected portrait|landscape|flat, got 'sideways'"},
        {"expect colour Car red", "script:1: unknown check 'expect colour'"},
        {"expect interactable Go maybe", "script:1: expected yes|no, got 'maybe'"},
        {"expect car speed 3", "script:1: expected topspeed|torque|steerangle, got 'speed'"},
        {"type Name \"open", "script:1: unclosed quote"},
        {"screenshot menu.jpg", "script:1: expected a file name NAME.png, got 'menu.jpg'"},
        {"screenshot ../menu.png", "script:1: expected a file name NAME.png, got '../menu.png'"},
        {"screenshot", "script:1: usage: screenshot NAME.png"},
        {"wait 86400.5", "script:1: SECONDS must be from 0 to 86400, got '86400.5'"},
        {"wait -5", "script:1: SECONDS must be from 0 to 86400, got '-5'"},
        {"wait 1e300", "script:1: SECONDS must be from 0 to 86400, got '1e300'"},
        {"wait nan", "script:1: SECONDS must be a number, got 'nan'"},
        {"wait \" 1\"", "script:1: SECONDS must be a number, got ' 1'"},
        {"until-scene Main 1e12", "script:1: MAX_SECONDS must be from 0 to 86400"},
        {"wait-for Panel -1", "script:1: MAX_SECONDS must be from 0 to 86400"},
        {"frames 10000001", "script:1: N must be at most 10000000, got '10000001'"},
        {"frames 9223372036854775807", "script:1: N must be at most 10000000"},
        {"frames 99999999999999999999", "script:1: N must be a whole number ≥ 0"},
        {"throttle 1.5", "script:1: V must be from -1 to 1, got '1.5'"},
        {"steer -2", "script:1: V must be from -1 to 1, got '-2'"},
        {"swipe 1e300", "script:1: DX must be from -1000000 to 1000000, got '1e300'"},
        {"expect fill Bar 1e39", "script:1: VALUE must be from -1000000 to 1000000"},
        {"expect angle GiftArrow 90", "script:1: usage: expect angle NAME DEGREES WITHIN"},
        {"expect angle GiftArrow right 5", "script:1: DEGREES must be a number, got 'right'"},
        {"expect angle GiftArrow 90 near", "script:1: WITHIN must be a number, got 'near'"},
        {"wait 1\nstore earn int 5\0junk"sv, "script:2: a NUL byte; a script is text"},
        {"click 960", "script:1: usage: click X Y"},
        {"click 960 up", "script:1: Y must be a number, got 'up'"},
        {"drag Strip -400", "script:1: usage: drag NAME DX DY"},
        {"drag Strip 1e7 0", "script:1: DX must be from -1000000 to 1000000, got '1e7'"},
        {"key Enter", "script:1: expected a key Escape|Return|Left|Right|Up|Down|Tab|Space"},
        {"key a", "script:1: expected a key"},
        {"key AB", "script:1: expected a key"},
        {"\n\nads admob banner loaded",
         "script:3: expected 'ads admob interstitial loaded|failed'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(c.script, error).has_value()) << c.script;
        // rfind from position 0 finds a match at the very start or none, so the table may give
        // just the beginning of a message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << " gave: " << error;
    }
}

// The limits themselves are allowed: wait 86400 passes here while 86400.5 is refused above, and
// likewise 10000000 and 10000001 frames. The seed is the largest signed 64-bit number.
TEST(ScriptParserTest, AcceptsTheEdgesOfEveryRange) {
    std::string error;
    EXPECT_TRUE(
        parseScript("wait 0\nwait 86400\nframes 0\nframes 10000000\nthrottle -1\n"
                    "steer 1\nuntil-scene Main 86400\nswipe -1000000\n"
                    "seed 9223372036854775807\n",
                    error))
        << error;
}

TEST(ScriptParserTest, AcceptsEveryCommandForm) {
    // One command per line, so if a form is refused, the line number in the error printed below
    // tells which one. A new command or variant should get a line here.
    const char* script = R"(wait 0.5
frames 3
until-scene Main 10
wait-for Panel
store Music float 0.5
clock 2026-12-01T00:00:00
seed 42
load TestYard
press A/B/C
down accelarator
up accelarator
slide Volume 0.3
type Name "A B"
click 960 540
drag container -400 0
key Escape
key Q
swipe -120
twofinger 2.5
tilt -0.4
throttle 1
steer -1
touch tag:Finish
orientation flat
ads admob rewarded earned
ads orbis ready rewardedVideo yes
ads finish skipped
gpg signin fail
gpg installed no
dialog yes
review launch-error
expect store earn absent
expect fill Bar 0.25
expect timescale 0
expect no-call "AdManager.ShowBanner"
expect car steerangle 35
mark
dump
screenshot main-menu.png
)";
    std::string error;
    EXPECT_TRUE(parseScript(script, error).has_value()) << error;
}

}  // namespace
}  // namespace cs
