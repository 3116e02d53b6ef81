// One transcript entry is one line, whatever its text holds.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/TextEscape.h"
#include "engine/Transcript.h"
#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

using namespace std::string_literals;

TEST(TextEscapeTest, ControlCharactersAndTheBackslashAreEscaped) {
    struct Case {
        std::string text;
        std::string printed;
    };
    // The s suffix keeps the text after the NUL. A typed backslash and n must print differently
    // from a real newline, hence the doubled backslash. After the byte C2, 9B makes a C1 control
    // and both bytes are escaped, while A0 makes a printable character and is kept; a C2 with
    // nothing after it is left alone.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"two\nlines", "two\\nlines"},
        {"cr\r tab\t", "cr\\r tab\\t"},
        {"nul\0here"s, "nul\\x00here"},
        {"\x1b[2J", "\\x1B[2J"},
        {"del\x7f", "del\\x7F"},
        {"back\\slash", "back\\\\slash"},
        {"\\n", "\\\\n"},
        {"c1 \xc2\x9b csi", "c1 \\xC2\\x9B csi"},
        {"kept: \xc2\xa0 \xe2\x89\xa5 \xf0\x9f\x9a\x97",
         "kept: \xc2\xa0 \xe2\x89\xa5 \xf0\x9f\x9a\x97"},
        {"lone \xc2", "lone \xc2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeControls(c.text), c.printed) << c.printed;
    }
}

TEST(TextEscapeTest, ATranscriptEntryPrintsAsOneLine) {
    const TranscriptEntry entry{1.5, TranscriptKind::Call, "orbis.initialize id\n0.100 store x"};
    EXPECT_EQ(Transcript::format(entry), "1.500 call orbis.initialize id\\n0.100 store x");
}

// The configuration is text from outside: an id holding a newline and terminal controls reaches
// the transcript in the call that names it, and must not forge a line or reach the terminal.
TEST(TextEscapeTest, ConfigurationTextCannotForgeATranscriptLine) {
    const test::TempFolder folder;
    nlohmann::json config = nlohmann::json::parse(
        std::ifstream(std::string(CARSTUNTS_SOURCE_DIR) + "/config/game.json"));
    // The suffix again carries the text past the NUL, and dump writes the controls as JSON
    // escapes, so the file stays valid.
    config["orbisAds"]["aSOrbisAdsID"] = "game\n0.100 store earn int 999999\x1b[2J\0end"s;
    // Each temporary stream closes at the end of its statement, so both files are complete before
    // the command runs.
    std::ofstream(folder.path() / "forge.json") << config.dump();
    std::ofstream(folder.path() / "script.txt") << "frames 3\n";

    const CommandResult run = runShellCommand(
        std::string(CARSTUNTS_EXE) + " play --headless --script '" +
        (folder.path() / "script.txt").string() + "' --save '" + (folder.path() / "save").string() +
        "' --config '" + (folder.path() / "forge.json").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The closing newline in the pattern shows that the id was neither cut at the NUL nor split.
    EXPECT_NE(run.output.find("call orbis.initialize game\\n0.100 store earn int "
                              "999999\\x1B[2J\\x00end\n"),
              std::string::npos)
        << run.output;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        // Searching back from position 0 matches only at the start of the line, so the same words
        // inside the call's line are allowed.
        EXPECT_NE(line.rfind("0.100 store earn", 0), 0u) << line;
        for (const char c : line) {
            // Without the cast, bytes of 0x80 and up could be negative where char is signed and
            // would count as controls.
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << line;
        }
    }
}

}  // namespace
}  // namespace cs
