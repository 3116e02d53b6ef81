// What the executable does with input it cannot take: one line naming the problem and exit code
// 2, before a frame runs or the save is opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

// One row of the table below. FOLDER is filled in when the test runs, since the temporary folder's
// path is not known when the table is built.
struct BadInput {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* arguments;  // after `carstunts play --headless --save SAVE`; FOLDER is a folder
    const char* line;       // the start of the one line printed
};

class HostBadInputTest : public ::testing::TestWithParam<BadInput> {
  protected:
    void SetUp() override {
        // Valid JSON of the right type, refused only because the address is http and not https.
        write("bad.json", "{\"store\": {\"gameStorePage\": \"http://example.com\"}}");
        // The year is a string where an integer is wanted.
        write("typed.json", "{\"releaseDate\": {\"Year\": \"2027\"}}");
        // The text ends where a value should follow, so parsing itself fails.
        write("broken.json", "{\"orbisAds\": ");
        // The length is given because a plain C string would end at the NUL: 16 characters before
        // it, the NUL, four of junk and the newline make 22.
        write("nul.txt", std::string("store earn int 5\0junk\n", 22));
        // A readable number, but far above the limit of 86400 seconds.
        write("wait.txt", "wait 1e300\n");
    }

    // Binary mode keeps the bytes exactly as given. The stream is a temporary, so the file is
    // flushed and closed before the command reads it.
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_.path() / name, std::ios::binary) << bytes;
    }

    // Works on its own copy and searches from the start after each replacement, so the folder's
    // path must not itself contain the word FOLDER. The 6 is that word's length.
    std::string withFolder(std::string text) const {
        for (std::size_t at; (at = text.find("FOLDER")) != std::string::npos;) {
            text.replace(at, 6, folder_.path().string());
        }
        return text;
    }

    test::TempFolder folder_;
};

TEST_P(HostBadInputTest, PrintsOneLineAndExitsTwoBeforeAnythingRuns) {
    const fs::path save = folder_.path() / "save";
    // The error stream is joined to the output so that the message is captured wherever it is
    // printed. The save path is quoted, but the arguments are left bare for the shell to split
    // into words.
    const CommandResult run =
        runShellCommand(std::string(CARSTUNTS_EXE) + " play --headless --save '" + save.string() +
                        "' " + withFolder(GetParam().arguments) + " 2>&1");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // rfind from position 0 finds a match only at the very start, so nothing may be printed before
    // the message. The expected text gets the same folder put in as the arguments did.
    EXPECT_EQ(run.output.rfind(withFolder(GetParam().line), 0), 0u) << run.output;
    EXPECT_EQ(run.output.find("scene load"), std::string::npos) << run.output;
    // The save's folder may exist, but its database must not: that would mean the save had been
    // opened.
    EXPECT_FALSE(fs::exists(save / "progress.db"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostBadInputTest,
    ::testing::Values(
        BadInput{"UnknownOption", "--bogus", "carstunts: unknown option --bogus"},
        BadInput{"EndlessRun", "--seconds 1e300", "carstunts: bad value '1e300' for --seconds"},
        BadInput{"ScriptIsAFolder", "--script FOLDER", "cannot read script FOLDER: it is a folder"},
        BadInput{"ScriptMissing", "--script FOLDER/none.txt",
                 "cannot read script FOLDER/none.txt: No such file or directory"},
        BadInput{"NulInScript", "--script FOLDER/nul.txt", "script:1: a NUL byte"},
        BadInput{"EndlessWait", "--script FOLDER/wait.txt",
                 "script:1: SECONDS must be from 0 to 86400"},
        BadInput{"ConfigMissing", "--config FOLDER/none.json",
                 "carstunts: config: FOLDER/none.json: file not found"},
        BadInput{"ConfigIsAFolder", "--config FOLDER",
                 "carstunts: config: FOLDER: not a regular file"},
        BadInput{"ConfigNotJson", "--config FOLDER/broken.json",
                 "carstunts: config: FOLDER/broken.json: line 1: parse error"},
        BadInput{"ConfigWronglyTyped", "--config FOLDER/typed.json",
                 "carstunts: config: FOLDER/typed.json: releaseDate.Year must be an integer"},
        BadInput{"ConfigStorePageNotHttps", "--config FOLDER/bad.json",
                 "carstunts: config: FOLDER/bad.json: store.gameStorePage must be an https "
                 "address"},
        BadInput{"ConfigOfTheAutopilot", "--autopilot --config FOLDER/bad.json",
                 "carstunts: config: FOLDER/bad.json: store.gameStorePage"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace cs
