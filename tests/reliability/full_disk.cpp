// Plays the real game on a small tmpfs that fills up while it runs, and checks that the last good
// save stays whole, that the game goes on with one warning, and that everything played meanwhile
// is saved once there is room again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "reliability/SaveFiles.h"
#include "reliability/game_process.h"
#include "support/TempFolder.h"
#include "unit/test_mounts.h"

namespace cs::reliability {
namespace {

using Values = std::map<std::string, PreferenceValue>;

constexpr long kDiskBytes = 1L << 20;
// A wait long enough (some 18000 frames) for the test to pause the game inside it.
constexpr const char* kPause = "wait 300\n";

// Writes one file until the disk has no room left.
bool fillDisk(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string chunk(64 * 1024, 'f');
    ssize_t written = 0;
    while (fd >= 0 && (written = ::write(fd, chunk.data(), chunk.size())) > 0) {
    }
    const bool full = fd >= 0 && written < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

// Moves what the game's log holds into the save file and empties the log, so the game has no
// room of its own left once the disk is full.
void checkpoint(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

std::string bigText(int index) {
    return std::string(3000, static_cast<char>('a' + index));
}

// Store writes that each need new room in the save.
std::string bigWrites(int count) {
    std::string script;
    for (int i = 0; i < count; ++i) {
        script += "store big" + std::to_string(i) + " string " + bigText(i) + "\n";
    }
    return script;
}

// The last value of each key in the run's "store KEY TYPE VALUE" lines, as describeValue says it.
std::map<std::string, std::string> storedInRun(const GameRun& run) {
    std::map<std::string, std::string> stored;
    for (const std::string& line : run.lines) {
        const std::size_t at = line.find(' ');  // after the time stamp
        if (at == std::string::npos || line.compare(at, 7, " store ") != 0) {
            continue;
        }
        const std::string rest = line.substr(at + 7);
        const std::size_t space = rest.find(' ');
        stored[rest.substr(0, space)] = rest.substr(space + 1);
    }
    return stored;
}

class FullDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty()) << "no temp folder";
        std::string why;
        disk_ = test::mountSmallDisk(folder_.path(), kDiskBytes, why);
        if (!disk_) {
            GTEST_SKIP() << "no small disk to fill: " << why;
        }
    }

    fs::path saveDir() const { return folder_.path() / "save"; }
    fs::path filler() const { return folder_.path() / "filler"; }

    GameRun play(const std::string& script, const PauseHandler& onPause) {
        const fs::path file = scripts_.path() / "script.txt";
        std::ofstream(file, std::ios::trunc) << script;
        return playScript(file.string(), saveDir(), onPause);
    }

    // Fills the disk once the game's log is empty; what the save held then is the last good save.
    void fill() {
        checkpoint(saveDir() / kSaveFileName);
        std::vector<std::string> lines;
        lastGood_ = readCopy(lines);
        ASSERT_TRUE(fillDisk(filler())) << "the disk did not fill";
    }

    // Checks the save as a crash would leave it now, then gives the room back.
    void checkAndFree() {
        EXPECT_TRUE(copySave(saveDir(), scripts_.path() / "copy"));
        EXPECT_EQ(integrityCheck(scripts_.path() / "copy" / kSaveFileName), "ok");
        std::vector<std::string> lines;
        EXPECT_EQ(readCopy(lines), lastGood_) << "the full disk changed the last good save";
        EXPECT_TRUE(lines.empty()) << joined(lines);
        fs::remove(filler());
    }

    Values readCopy(std::vector<std::string>& lines) {
        copySave(saveDir(), scripts_.path() / "copy");
        return readSave(scripts_.path() / "copy", lines);
    }

    // One warning when the disk filled, one line when writes came back, nothing moved aside,
    // and every write of the run in the save.
    void expectPlayedThrough(const GameRun& run, const Values& expected) {
        EXPECT_TRUE(run.timingProblem.empty()) << run.timingProblem;
        EXPECT_EQ(run.exitCode, 0) << joined(run.lines);
        const auto lines = saveLines(run);
        ASSERT_EQ(lines.size(), 2u) << joined(lines);
        EXPECT_NE(lines[0].find("warning"), std::string::npos) << lines[0];
        const bool saysWhy = lines[0].find("disk is full") != std::string::npos ||
                             lines[0].find("No space left") != std::string::npos;
        EXPECT_TRUE(saysWhy) << "it says why: " << lines[0];
        EXPECT_NE(lines[1].find("resumed"), std::string::npos) << lines[1];
        EXPECT_TRUE(strangers(saveDir()).empty()) << joined(strangers(saveDir()));

        std::vector<std::string> reopening;
        const Values saved = readSave(saveDir(), reopening);
        EXPECT_TRUE(reopening.empty()) << joined(reopening);
        for (const auto& [key, value] : expected) {
            EXPECT_EQ(saved.count(key) != 0 ? saved.at(key) : PreferenceValue(-1), value) << key;
        }
        for (const auto& [key, value] : storedInRun(run)) {
            EXPECT_EQ(saved.count(key) != 0 ? describeValue(saved.at(key)) : "absent", value)
                << key;
        }
    }

    test::TempFolder folder_;
    test::TempFolder scripts_;  // outside the small disk
    std::optional<test::TestMount> disk_;
    Values lastGood_;
};

TEST_F(FullDiskTest, DiskFillingDuringPlayKeepsTheLastSaveAndSavesEverythingOnceThereIsRoom) {
    const GameRun run =
        play(std::string("load TestYard\n"
                         "press AddCoins\n"
                         "expect store earn 100\n") +
                 kPause + "press AddCoins\n" + bigWrites(8) + "expect store earn 200\n" + kPause +
                 "press AddCoins\n"
                 "expect store earn 300\n",
             [this](int pause, pid_t) { pause == 0 ? fill() : checkAndFree(); });

    EXPECT_EQ(lastGood_.count("earn") != 0 ? lastGood_.at("earn") : PreferenceValue(0),
              PreferenceValue(100));
    expectPlayedThrough(run, {{"earn", 300}, {"big0", bigText(0)}, {"big7", bigText(7)}});
}

TEST_F(FullDiskTest, GameStartedOnAFullDiskSavesOnceThereIsRoom) {
    const GameRun first = play("load TestYard\npress AddCoins\n", {});
    ASSERT_EQ(first.exitCode, 0) << joined(first.lines);
    fill();

    const GameRun run = play(std::string("load TestYard\n"
                                         "expect store earn 100\n"
                                         "press AddCoins\n"
                                         "expect store earn 200\n") +
                                 kPause +
                                 "press AddCoins\n"
                                 "expect store earn 300\n",
                             [this](int, pid_t) { checkAndFree(); });

    expectPlayedThrough(run, {{"earn", 300}});
}

TEST_F(FullDiskTest, FirstStartOnAFullDiskCreatesTheSaveOnceThereIsRoom) {
    fill();

    const GameRun run = play(std::string("load TestYard\n"
                                         "press AddCoins\n"
                                         "expect store earn 100\n") +
                                 kPause +
                                 "press AddCoins\n"
                                 "expect store earn 200\n",
                             [this](int, pid_t) { checkAndFree(); });

    expectPlayedThrough(run, {{"earn", 200}});
}

TEST_F(FullDiskTest, RoomHeldByTheSavesOwnLogIsGivenBackWithoutAWarning) {
    const GameRun first = play("load TestYard\npress AddCoins\n", {});
    ASSERT_EQ(first.exitCode, 0) << joined(first.lines);

    // Every page the save needs exists by now: the log holds only new versions of them.
    const GameRun run =
        play(std::string("load TestYard\n"
                         "press AddCoins\n"
                         "press AddCoins\n"
                         "press AddCoins\n") +
                 kPause +
                 "press AddCoins\n"
                 "expect store earn 500\n",
             [this](int, pid_t) { ASSERT_TRUE(fillDisk(filler())) << "the disk did not fill"; });

    EXPECT_TRUE(run.timingProblem.empty()) << run.timingProblem;
    EXPECT_EQ(run.exitCode, 0) << joined(run.lines);
    EXPECT_TRUE(saveLines(run).empty()) << joined(saveLines(run));
    fs::remove(filler());
    std::vector<std::string> reopening;
    EXPECT_EQ(readSave(saveDir(), reopening).at("earn"), PreferenceValue(500));
}

TEST_F(FullDiskTest, FirstRunOnASmallDiskSavesEveryKeyWithoutAWarning) {
    std::string why;
    const auto small = test::mountSmallDisk(folder_.path(), 512 * 1024, why);
    ASSERT_TRUE(small) << why;

    const GameRun run = play("load Main\npress Setting\nslide _musicSlider 0.3\n", {});

    EXPECT_EQ(run.exitCode, 0) << joined(run.lines);
    EXPECT_TRUE(saveLines(run).empty())
        << "the save's log must not eat the disk: " << joined(saveLines(run));
    std::vector<std::string> reopening;
    const Values saved = readSave(saveDir(), reopening);
    const auto stored = storedInRun(run);
    EXPECT_GT(stored.size(), 100u);
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(saved.count(key) != 0 ? describeValue(saved.at(key)) : "absent", value) << key;
    }
}

TEST_F(FullDiskTest, DiskThatNeverFreesShowsOnlyCommittedWritesAndEndsSayingWhatIsLost) {
    const GameRun first = play("load TestYard\npress AddCoins\n", {});
    ASSERT_EQ(first.exitCode, 0) << joined(first.lines);

    const GameRun run = play(std::string("load TestYard\n") + kPause + "press AddCoins\n" +
                                 bigWrites(4) + "press AddCoins\n",
                             [this](int, pid_t) { fill(); });

    EXPECT_TRUE(run.timingProblem.empty()) << run.timingProblem;
    EXPECT_EQ(run.exitCode, 1) << joined(run.lines);
    std::vector<std::string> reopening;
    const Values saved = readCopy(reopening);
    EXPECT_EQ(saved, lastGood_) << "nothing could be written after the disk filled";
    for (const auto& [key, value] : storedInRun(run)) {
        EXPECT_EQ(saved.count(key) != 0 ? describeValue(saved.at(key)) : "absent", value)
            << "a store line for a write that never committed: " << key;
    }
    int refused = 0;
    for (const std::string& line : run.lines) {
        refused += line.find(" store-refused ") != std::string::npos;
    }
    EXPECT_EQ(refused, 6) << joined(run.lines);
    EXPECT_NE(joined(run.lines).find("carstunts: 5 writes never reached the save"),
              std::string::npos)
        << joined(run.lines);
}

}  // namespace
}  // namespace cs::reliability
