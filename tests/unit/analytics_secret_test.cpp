// Where the analytics secret comes from, and what is refused as its file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/AnalyticsSecret.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

// Each test points a configuration at a secret file, and in one case at an environment variable
// too, then calls readAnalyticsSecret through read() and compares the result with the lines it
// logged. Those lines separate the outcomes: none when a secret is found, exactly one when it is
// not. The files that give no secret form a table run through one parameterised test. Files live
// in a temporary folder that belongs to the fixture, so each test starts with its own.
std::string writeSecret(const fs::path& folder, const std::string& text) {
    const fs::path file = folder / "secret";
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the path is handed back. Binary mode keeps the byte count exact, which the tests at the size
    // limit rely on.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

class AnalyticsSecretTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id makes a name the surrounding environment is unlikely to hold already, so
        // tests that set no variable really do fall through to the file.
        config_.analyticsSecretEnv = "CARSTUNTS_TEST_SECRET_" + std::to_string(::getpid());
    }
    void TearDown() override { ::unsetenv(config_.analyticsSecretEnv.c_str()); }

    std::string read(const std::string& file) {
        config_.analyticsSecretFile = file;
        // Lines are appended and not cleared, so a test that counts them calls read() once.
        return readAnalyticsSecret(config_, [this](std::string line) { lines_.push_back(line); });
    }

    test::TempFolder folder_;
    GameConfig config_ = defaultGameConfig();
    std::vector<std::string> lines_;
};

TEST_F(AnalyticsSecretTest, TheEnvironmentVariableWinsOverTheFile) {
    ::setenv(config_.analyticsSecretEnv.c_str(), " from-env \n", 1);
    EXPECT_EQ(read(writeSecret(folder_.path(), "from-file\n")), "from-env");
    EXPECT_TRUE(lines_.empty());
}

TEST_F(AnalyticsSecretTest, WithoutTheVariableTheFilesFirstLineIsRead) {
    EXPECT_EQ(read(writeSecret(folder_.path(), "  from-file  \nsecond line\n")), "from-file");
    EXPECT_TRUE(lines_.empty());
}

TEST_F(AnalyticsSecretTest, AFileOfExactlyTheLimitIsRead) {
    // The newline counts towards the limit: one character less than the limit plus the newline
    // makes a file of exactly the limit, which is still accepted.
    const std::string secret(kSecretFileLimit - 1, 's');
    EXPECT_EQ(read(writeSecret(folder_.path(), secret + "\n")), secret);
    EXPECT_TRUE(lines_.empty());
}

// A secret file that gives no secret: what the configuration names, made in a test's folder,
// and the part of the one logged line that says why.
struct NoSecretCase {
    const char* name;
    // A plain function pointer, so the table's lambdas capture nothing. Each runs inside the test,
    // once the fixture's folder exists.
    std::string (*make)(const fs::path& folder);
    const char* why;
};

class NoSecretTest : public AnalyticsSecretTest,
                     public ::testing::WithParamInterface<NoSecretCase> {};

TEST_P(NoSecretTest, GivesAnEmptySecretAndOneLineSayingWhy) {
    const std::string file = GetParam().make(folder_.path());
    EXPECT_EQ(read(file), "");
    // Fatal, because the checks below read lines_[0].
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(config_.analyticsSecretEnv), std::string::npos) << lines_[0];
    EXPECT_NE(lines_[0].find("'" + file + "': " + GetParam().why), std::string::npos) << lines_[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, NoSecretTest,
    ::testing::Values(
        NoSecretCase{"Missing", [](const fs::path& folder) { return (folder / "none").string(); },
                     "file not found"},
        NoSecretCase{"BlankFirstLine",
                     [](const fs::path& folder) { return writeSecret(folder, "   \nsecond\n"); },
                     "empty first line"},
        NoSecretCase{"TooLarge",
                     [](const fs::path& folder) {
                         // One byte past the limit, the other side of the boundary from the test
                         // of a file of exactly the limit.
                         return writeSecret(folder, std::string(kSecretFileLimit + 1, 's'));
                     },
                     "larger than 4096 bytes"},
        NoSecretCase{"Fifo",
                     [](const fs::path& folder) {
                         const std::string fifo = (folder / "fifo").string();
                         // Opening a FIFO for reading normally waits for a writer, and none comes
                         // here, so a reader that opened it like an ordinary file would hang the
                         // test.
                         EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                         return fifo;
                     },
                     "not a regular file"},
        NoSecretCase{"EndlessDevice", [](const fs::path&) { return std::string("/dev/zero"); },
                     "not a regular file"},
        NoSecretCase{"Folder", [](const fs::path& folder) { return folder.string(); },
                     "not a regular file"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace cs
