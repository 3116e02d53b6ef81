// Starts the real game on save folders it cannot trust and checks that it says what happened in
// one line, keeps the damaged file aside untouched and plays on.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "reliability/SaveFiles.h"
#include "reliability/game_process.h"
#include "support/TempFolder.h"
#include "unit/test_mounts.h"

namespace cs::reliability {
namespace {

// Expects exactly 100, so it passes only when the run starts without coins; a save that already
// held 100 would end at 200.
constexpr const char* kEarnCoins =
    "load TestYard\n"
    "press AddCoins\n"
    "expect store earn 100\n";

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives each test its own temporary folder, with the save in a subfolder and the script beside it,
// so the script never counts among the save folder's files. The helpers are public because the
// damage makers are free functions that call them through a reference.
class SaveFolderTest : public ::testing::Test {
  public:
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()) << "no temp folder"; }

    fs::path saveDir() const { return folder_.path() / "save"; }
    fs::path saveFile() const { return saveDir() / kSaveFileName; }

    GameRun play(const std::string& script) {
        const fs::path file = folder_.path() / "script.txt";
        writeBytes(file, script);
        return playScript(file.string(), saveDir(), {});
    }

    // A save the game wrote itself: the main menu's first run writes a few hundred keys.
    void makeGoodSave() {
        // Must run before any coins are saved, because kEarnCoins expects the total to be exactly
        // 100.
        const GameRun first = play("load Main\n" + std::string(kEarnCoins));
        ASSERT_EQ(first.exitCode, 0) << joined(first.lines);
    }

  protected:
    test::TempFolder folder_;
};

// A save the game must not trust, and the name it is kept under.
struct Damage {
    // Also the test's name suffix, so it must be unique and hold only characters GoogleTest
    // accepts in names.
    const char* name;
    // Called once the save folder exists; puts the untrusted save at `file`.
    void (*make)(SaveFolderTest& test, const fs::path& file);
    // What follows "progress.db." in the name of the file moved aside.
    const char* movedPrefix;
};

void cutShort(SaveFolderTest& test, const fs::path& file) {
    test.makeGoodSave();
    // Multiplies before dividing, so 10,000 bytes become 4,000. The start of the file, SQLite's
    // header included, survives while later pages are gone.
    fs::resize_file(file, fs::file_size(file) * 2 / 5);
}

void zero(SaveFolderTest&, const fs::path& file) {
    writeBytes(file, std::string(8192, '\0'));
}

void scramble(SaveFolderTest&, const fs::path& file) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string bytes(6000, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    writeBytes(file, bytes);
}

// Makes a sound SQLite database whose user_version is one above the game's own, so it has to be
// set aside as newer and not as damaged.
void writeNewerVersion(SaveFolderTest&, const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql = "CREATE TABLE progress(data BLOB); PRAGMA user_version = " +
                            std::to_string(kSaveFormatVersion + 1) + ";";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

void putDirectory(SaveFolderTest&, const fs::path& file) {
    fs::create_directories(file);
    // The file inside lets the test see that the directory was moved with its contents.
    writeBytes(file / "inside.txt", "kept");
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Damage's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedSaveTest : public SaveFolderTest, public ::testing::WithParamInterface<Damage> {};

// Makes the damage, plays once, then follows the original bytes to their new name and opens the
// save the game began in their place.
TEST_P(DamagedSaveTest, GameSaysSoInOneLineKeepsTheFileAsideAndPlaysOn) {
    fs::create_directories(saveDir());
    GetParam().make(*this, saveFile());
    // Has to be settled before the game runs, because afterwards a new save stands at this path.
    const bool isFile = fs::is_regular_file(saveFile());
    const std::string original =
        isFile ? readBytes(saveFile()) : readBytes(saveFile() / "inside.txt");

    const GameRun run = play(kEarnCoins);

    EXPECT_EQ(run.exitCode, 0) << "the script's coins were earned: " << joined(run.lines);
    const auto lines = saveLines(run);
    // Asserts the count because lines[0] is read below; kept is guarded the same way before
    // kept[0].
    ASSERT_EQ(lines.size(), 1u) << joined(run.lines);
    const auto kept = strangers(saveDir());
    ASSERT_EQ(kept.size(), 1u) << lines[0];
    EXPECT_TRUE(kept[0].starts_with(std::string(kSaveFileName) + "." + GetParam().movedPrefix))
        << kept[0];
    EXPECT_NE(lines[0].find((saveDir() / kept[0]).string()), std::string::npos)
        << "the line says where the file is now: " << lines[0];
    const fs::path moved = saveDir() / kept[0];
    EXPECT_EQ(isFile ? readBytes(moved) : readBytes(moved / "inside.txt"), original);

    std::vector<std::string> reopening;
    // The new save must hold this run's 100 coins, and opening it again must log nothing.
    EXPECT_EQ(readSave(saveDir(), reopening).at("earn"), PreferenceValue(100));
    EXPECT_TRUE(reopening.empty()) << "the next start is clean: " << joined(reopening);
}

INSTANTIATE_TEST_SUITE_P(
    Game, DamagedSaveTest,
    ::testing::Values(Damage{"Truncated", cutShort, "damaged-"}, Damage{"Zeroed", zero, "damaged-"},
                      Damage{"RandomBytes", scramble, "damaged-"},
                      Damage{"NewerVersion", writeNewerVersion, "newer-version-"},
                      Damage{"DirectoryInItsPlace", putDirectory, "damaged-"}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

// The saved 100 coins must be readable, so one press gives 200 during the run. The file must keep
// its bytes, so a later open finds 100 again.
TEST_F(SaveFolderTest, ReadOnlyFolderPlaysFromTheSaveWithProgressInMemory) {
    makeGoodSave();
    const std::string before = readBytes(saveFile());
    std::string why;
    {
        // The inner block limits how long readOnly lives: the checks inside it run while the
        // folder is read-only, and the reopening below comes after it is gone.
        const auto readOnly = test::makeReadOnly(saveDir(), why);
        if (!readOnly) {
            GTEST_SKIP() << "no read-only folder: " << why;
        }
        const GameRun run = play(
            "load TestYard\n"
            "press AddCoins\n"
            "expect store earn 200\n");

        EXPECT_EQ(run.exitCode, 0) << "it started from the save's 100 coins: " << joined(run.lines);
        const auto lines = saveLines(run);
        ASSERT_EQ(lines.size(), 1u) << joined(run.lines);
        EXPECT_NE(lines[0].find("warning"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("in memory only"), std::string::npos) << lines[0];
        EXPECT_EQ(readBytes(saveFile()), before);
        EXPECT_TRUE(strangers(saveDir()).empty()) << joined(strangers(saveDir()));
    }
    // Gives the owner full access again, so the reopening can be expected to log no warning.
    fs::permissions(saveDir(), fs::perms::owner_all);
    std::vector<std::string> reopening;
    EXPECT_EQ(readSave(saveDir(), reopening).at("earn"), PreferenceValue(100));
    EXPECT_TRUE(reopening.empty()) << joined(reopening);
}

}  // namespace
}  // namespace cs::reliability
