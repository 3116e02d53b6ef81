// The executable as a player's tools see it: exit codes, failure lines, the save across runs.

#include <gtest/gtest.h>
#include <fstream>
#include <string>

#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

using RunResult = CommandResult;

// Each test gets a fresh fixture and with it an empty folder of its own. Runs within one test
// share that folder, which is how progress passes from one process to the next.
class HeadlessHostTest : public ::testing::Test {
  protected:
    // Standard error is folded into the output, so the tests can search failure lines and ordinary
    // lines in one string. The arguments go through a shell, so paths have to arrive quoted.
    RunResult run(const std::string& arguments) {
        return runShellCommand(std::string(CARSTUNTS_EXE) + " " + arguments + " 2>&1");
    }

    RunResult play(const std::string& script) {
        const std::filesystem::path file = folder_.path() / "script.txt";
        // The stream is a temporary that closes at the end of the statement, so the whole script
        // is on disk before the executable starts. A second call overwrites the first script.
        std::ofstream(file) << script;
        return run("play --headless --script '" + file.string() + "' --save '" + save().string() +
                   "'");
    }

    // Only the path is made here, not the folder. A test that needs something in it beforehand
    // creates it itself, and the help test relies on its absence.
    std::filesystem::path save() const { return folder_.path() / "save"; }

    test::TempFolder folder_;
};

TEST_F(HeadlessHostTest, AFailedCheckExitsOneNamingTheLineAndWhatWasFound) {
    // One press of AddCoins earns 100, so expecting 200 fails on the script's third line.
    const RunResult result = play("load TestYard\npress AddCoins\nexpect store earn 200\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("script:3: expected earn = 200, found int 100"), std::string::npos)
        << result.output;
}

TEST_F(HeadlessHostTest, ABadLineExitsTwoBeforeAnythingRuns) {
    // The third line lacks its value. The script is checked as a whole first, so the two good
    // lines before it must not run either.
    const RunResult result = play("load TestYard\npress AddCoins\nexpect store\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("script:3: usage: expect store KEY VALUE|absent"),
              std::string::npos);
    EXPECT_EQ(result.output.find("store earn"), std::string::npos) << "the script ran";
}

TEST_F(HeadlessHostTest, PressingWhatThePlayerCannotPressFailsTheRun) {
    struct Case {
        const char* press;
        const char* found;
    };
    // Four different reasons for a refused press: the button is disabled, it is inactive, the name
    // is unknown, or the object exists but has no button. Each counts as a failed run with exit
    // code 1, not as a bad script.
    const Case cases[] = {
        {"press Locked", "expected a button Locked the player can press, found not interactable"},
        {"press Close", "expected a button Close the player can press, found inactive"},
        {"press Nowhere", "expected a button Nowhere the player can press, found no object"},
        {"press Canvas", "expected a button Canvas the player can press, found an object without"},
    };
    for (const Case& c : cases) {
        const RunResult result = play(std::string("load TestYard\n") + c.press + "\n");
        EXPECT_EQ(result.exitCode, 1) << c.press;
        EXPECT_NE(result.output.find(std::string("script:2: ") + c.found), std::string::npos)
            << result.output;
    }
}

// A widget's turn is read either way round the circle; an upright text is turned 0.
TEST_F(HeadlessHostTest, AnAngleCheckReadsTheWidgetsRotation) {
    struct Case {
        const char* check;
        const char* failure;  // empty: it holds
    };
    // The text stands at 0, and differences are taken round the circle: 360 is no distance away,
    // and -359.5 is half a degree off, inside the tolerance of 1. At 180 it is as far off as it
    // can be. A missing widget fails the check too.
    const Case cases[] = {
        {"expect angle CoinsText 0 0.001", ""},
        {"expect angle CoinsText 360 0.001", ""},
        {"expect angle CoinsText -359.5 1", ""},
        {"expect angle CoinsText 180 1",
         "script:2: expected CoinsText turned 180 degrees within 1, found 0"},
        {"expect angle Nowhere 0 1",
         "script:2: expected an active widget Nowhere, found no object of that name"},
    };
    for (const Case& c : cases) {
        const RunResult result = play(std::string("load TestYard\n") + c.check + "\n");
        EXPECT_EQ(result.exitCode, *c.failure == 0 ? 0 : 1) << c.check << "\n" << result.output;
        if (*c.failure != 0) {
            EXPECT_NE(result.output.find(c.failure), std::string::npos) << result.output;
        }
    }
}

TEST_F(HeadlessHostTest, ProgressWrittenInOneRunIsReadInTheNextAndShownSorted) {
    ASSERT_EQ(
        play("load TestYard\npress AddCoins\npress AddCoins\nstore Alpha float 0.5\n").exitCode, 0);
    // A new process with the same save folder: 200 is the two presses of the run before, read back
    // from disk.
    const RunResult second = play("load TestYard\nexpect text CoinsText \"Coins: 200\"\n");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    const RunResult shown = run("save show --save '" + save().string() + "'");
    EXPECT_EQ(shown.exitCode, 0);
    // Sorted by key; the boot writes keys of its own in between.
    const std::size_t alpha = shown.output.find("Alpha float 0.5\n");
    // The leading newline ties the match to the start of a line, so a longer key that merely ends
    // in "earn" cannot satisfy it.
    const std::size_t earn = shown.output.find("\nearn int 200\n");
    EXPECT_NE(alpha, std::string::npos) << shown.output;
    EXPECT_NE(earn, std::string::npos) << shown.output;
    EXPECT_LT(alpha, earn);
}

// A save that cannot be opened must not stop the game: the run exits 0 with no earnings stored,
// and the unreadable file is kept under another name.
TEST_F(HeadlessHostTest, AGarbageSaveIsMovedAsideAndTheRunStartsFresh) {
    std::filesystem::create_directories(save());
    std::ofstream(save() / "progress.db") << std::string(5000, 'x');
    const RunResult result = play("load TestYard\nexpect store earn absent\n");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("is damaged (file is not a database); moved aside to"),
              std::string::npos)
        << result.output;
    int damaged = 0;
    for (const auto& entry : std::filesystem::directory_iterator(save())) {
        // Adds 1 for each name containing "damaged", so the check below also fails if the file was
        // set aside twice.
        damaged += entry.path().filename().string().find("damaged") != std::string::npos;
    }
    EXPECT_EQ(damaged, 1);
}

TEST_F(HeadlessHostTest, TheSameScriptGivesTheSameTranscript) {
    const std::string script =
        "seed 7\nwait 0.5\nload TestYard\npress AddCoins\npress DelayedCoins\nwait 3\ndump\n";
    const RunResult first = play(script);
    // Without this the second run would begin with the coins the first one saved, and the
    // transcripts could differ for that reason alone.
    std::filesystem::remove_all(save());
    const RunResult second = play(script);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
}

TEST_F(HeadlessHostTest, HelpVersionAndRefusedOptionsAsThePlayerSeesThem) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* firstLine;
    };
    // The first output line is compared whole, not by its beginning. General help therefore has
    // "usage:" alone on its line, while drive puts its full usage there, and any change to those
    // options must be repeated here.
    const Case cases[] = {
        {"--help", 0, "usage:"},
        {"play --help", 0, "usage:"},
        {"save show --help", 0, "usage:"},
        {"drive --help", 0,
         "usage: carstunts drive --level gt:N|imp:N [--car N] [--save DIR] [--seed N]"},
        {"--version", 0, "carstunts " CARSTUNTS_EXPECTED_VERSION},
        {"play --bogus", 2, "carstunts: unknown option --bogus"},
        {"save show --autopilot", 2,
         "carstunts: --autopilot is an option of play, not of save show (which takes --save DIR "
         "only)"},
    };
    for (const Case& c : cases) {
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << ": " << result.output;
        // If the output has no newline, find returns npos and substr yields all of it, so a single
        // unfinished line is still compared.
        EXPECT_EQ(result.output.substr(0, result.output.find('\n')), c.firstLine) << c.arguments;
    }
    // Asking for help plays nothing and touches no save.
    const RunResult help = run("play --headless --save '" + save().string() + "' --help");
    EXPECT_EQ(help.output.find("scene load"), std::string::npos) << help.output;
    EXPECT_FALSE(std::filesystem::exists(save()));
}

TEST_F(HeadlessHostTest, BadCommandLinesExitTwoWithUsage) {
    // An unknown command, a frame rate that is no number, an option without its value, and two
    // options that exclude each other.
    for (const char* arguments :
         {"fly", "play --fps zero", "play --save", "play --autopilot --script x.txt"}) {
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_NE(result.output.find("usage:"), std::string::npos);
    }
    // A script that cannot be opened also counts as a bad command line, with exit code 2 and not
    // the 1 of a failed check.
    EXPECT_EQ(run("play --headless --script /no/such/file").exitCode, 2);
}

}  // namespace
}  // namespace cs
