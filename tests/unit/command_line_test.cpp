/*
 * Feeds argument lists to parseCommandLine and checks the parsed values, or the refusal and its
 * message. A refused line gives an empty optional and fills the error string passed in; an
 * accepted one gives a CommandLine whose fields the tests read. Most tests are tables with one
 * argument list a row, covering the ends of each numeric range and the values just outside them.
 * Expected messages are compared by their beginning or by a phrase, so a row may leave out the
 * rest of the text.
 */
#include <gtest/gtest.h>

#include "app/host/CommandLine.h"

namespace cs {
namespace {

// Without --window the size is 1280 by 720. A size needs both numbers, and a zero, negative or far
// too large side refuses the whole line instead of falling back to the default.
TEST(CommandLineTest, TheWindowSizeAndTheScreenshotFolder) {
    struct Case {
        std::vector<std::string> args;
        bool parses;
        int width, height;
    };
    const Case cases[] = {
        {{"play"}, true, 1280, 720},
        {{"play", "--window", "640x360"}, true, 640, 360},
        {{"play", "--window", "1920x1080"}, true, 1920, 1080},
        {{"play", "--window", "640"}, false, 0, 0},
        {{"play", "--window", "0x360"}, false, 0, 0},
        {{"play", "--window", "640x-1"}, false, 0, 0},
        {{"play", "--window", "99999x360"}, false, 0, 0},
        {{"play", "--window"}, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<CommandLine> line = parseCommandLine(c.args, error);
        // This must be an ASSERT: a row that parses when it should not would otherwise go on to
        // compare the placeholder 0 by 0 size.
        ASSERT_EQ(line.has_value(), c.parses) << c.args.back() << ": " << error;
        if (line) {
            EXPECT_EQ(line->windowWidth, c.width) << c.args.back();
            EXPECT_EQ(line->windowHeight, c.height) << c.args.back();
        }
    }
    std::string error;
    const std::optional<CommandLine> shots =
        parseCommandLine({"play", "--screenshot-dir", "pictures"}, error);
    ASSERT_TRUE(shots.has_value()) << error;
    EXPECT_EQ(shots->screenshotDirectory, "pictures");
    // The folder stays an empty optional when the option is absent, so callers can tell "not asked
    // for" from a given path.
    EXPECT_FALSE(parseCommandLine({"play"}, error)->screenshotDirectory.has_value());
}

TEST(CommandLineTest, TheTranscriptHashIsTheAutopilotsOnly) {
    std::string error;
    const std::optional<CommandLine> tour =
        parseCommandLine({"play", "--headless", "--autopilot", "--transcript-hash"}, error);
    ASSERT_TRUE(tour.has_value()) << error;
    EXPECT_TRUE(tour->transcriptHash);
    EXPECT_FALSE(parseCommandLine({"play", "--autopilot"}, error)->transcriptHash);
    // --headless alone is not enough for the hash; the check below reads the message this call
    // left in error.
    EXPECT_FALSE(parseCommandLine({"play", "--headless", "--transcript-hash"}, error));
    EXPECT_NE(error.find("needs --autopilot"), std::string::npos) << error;
}

TEST(CommandLineTest, EveryOptionIsKnownAndEveryNumberWithinItsRange) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // "" when the line is taken
    };
    // Numeric rows come in pairs around a limit: 1000 frames a second is taken and 1001 is not,
    // 10000000 frames are taken and 10000001 are not. The seed goes up to 9223372036854775807, the
    // largest signed 64-bit value, so the unsigned maximum 18446744073709551615 is refused. A
    // leading space, nan and inf are refused too, though common number parsers take them.
    const Case cases[] = {
        {{"play", "--bogus"}, "unknown option --bogus"},
        {{"play", "--bogus", "value"}, "unknown option --bogus"},
        {{"play", "stray"}, "unknown option stray"},
        {{"save", "show", "--fps", "30"},
         "--fps is an option of play, not of save show (which takes --save DIR only)"},
        {{"save", "show", "--autopilot"},
         "--autopilot is an option of play, not of save show (which takes --save DIR only)"},
        {{"save", "show", "--bogus"}, "unknown option --bogus (save show takes --save DIR only)"},
        {{"save", "show", "--save", "/tmp/s"}, ""},
        {{"play", "--fps"}, "--fps needs a value"},
        {{"play", "--fps", "1"}, ""},
        {{"play", "--fps", "1000"}, ""},
        {{"play", "--fps", "0.5"}, "bad value '0.5' for --fps (expected a number from 1 to 1000)"},
        {{"play", "--fps", "1001"}, "bad value '1001' for --fps"},
        {{"play", "--fps", "nan"}, "bad value 'nan' for --fps"},
        {{"play", "--seconds", "86400"}, ""},
        {{"play", "--seconds", "0"}, ""},
        {{"play", "--seconds", "1e300"},
         "bad value '1e300' for --seconds (expected a number from 0 to 86400)"},
        {{"play", "--seconds", "-5"}, "bad value '-5' for --seconds"},
        {{"play", "--seconds", "inf"}, "bad value 'inf' for --seconds"},
        {{"play", "--seconds", " 5"}, "bad value ' 5' for --seconds"},
        {{"play", "--frames", "10000000"}, ""},
        {{"play", "--frames", "10000001"},
         "bad value '10000001' for --frames (expected a whole number from 1 to 10000000)"},
        {{"play", "--frames", "9223372036854775807"}, "bad value '9223372036854775807'"},
        {{"play", "--frames", "0"}, "bad value '0' for --frames"},
        {{"play", "--seed", "9223372036854775807"}, ""},
        {{"play", "--seed", "-1"}, "bad value '-1' for --seed"},
        {{"play", "--seed", "18446744073709551615"}, "bad value '18446744073709551615'"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<CommandLine> line = parseCommandLine(c.args, error);
        const std::string shown = ::testing::PrintToString(c.args);
        // An empty expected message marks a row that must parse, so one field says both whether
        // the line is accepted and what the refusal says.
        EXPECT_EQ(line.has_value(), *c.error == '\0') << shown << ": " << error;
        // rfind from position 0 can match only at the start, which makes this a "starts with"
        // test. An empty expectation matches any text, so accepted rows say nothing about error.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << shown << ": " << error;
    }
    std::string error;
    // Accepted rows above prove only that the line parses; these check that the number reaches its
    // own field, with seconds keeping its fraction.
    EXPECT_EQ(parseCommandLine({"play", "--seconds", "2.5"}, error)->seconds, 2.5);
    EXPECT_EQ(parseCommandLine({"play", "--frames", "7"}, error)->frames, 7);
    EXPECT_EQ(parseCommandLine({"play", "--seed", "12"}, error)->seed, 12u);
}

TEST(CommandLineTest, HelpAndVersionAskNothingElse) {
    struct Case {
        std::vector<std::string> args;
        CommandLine::Action action;
    };
    // An empty argument list also means help. Help is found wherever it stands in the line, even
    // after other options or under save show.
    const Case cases[] = {
        {{}, CommandLine::Action::Help},
        {{"--help"}, CommandLine::Action::Help},
        {{"-h"}, CommandLine::Action::Help},
        {{"play", "--help"}, CommandLine::Action::Help},
        {{"play", "--headless", "--fps", "30", "-h"}, CommandLine::Action::Help},
        // Help wins over a bad option: the player asked how to write it.
        {{"play", "--bogus", "--help"}, CommandLine::Action::Help},
        {{"save", "show", "--help"}, CommandLine::Action::Help},
        {{"--version"}, CommandLine::Action::Version},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<CommandLine> line = parseCommandLine(c.args, error);
        const std::string shown = ::testing::PrintToString(c.args);
        ASSERT_TRUE(line.has_value()) << shown << ": " << error;
        EXPECT_EQ(line->action, c.action) << shown;
    }
    EXPECT_EQ(versionLine(), std::string("carstunts ") + CARSTUNTS_EXPECTED_VERSION);
}

}  // namespace
}  // namespace cs
