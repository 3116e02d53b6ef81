#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/PreferenceStore.h"
#include "support/TempFolder.h"
#include "test_mounts.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a database file directly, the way another program (or an older game) would.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string queryText(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

class SqliteSaveTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()) << "no temp folder"; }

    fs::path dir() const { return folder_.path(); }
    fs::path saveFile() const { return dir() / kSaveFileName; }

    // Opens the store as the game does at start; the lines it logs land in lines_.
    PreferenceStore open(const fs::path& directory) {
        LogFn log = [this](std::string line) { lines_.push_back(std::move(line)); };
        return PreferenceStore(openSqliteBackend(directory, log), log);
    }
    PreferenceStore open() { return open(dir()); }

    // Names in the save folder that start with `prefix`, companions excluded.
    std::vector<fs::path> entriesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir())) {
            const std::string name = entry.path().filename().string();
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with(prefix) && !companion) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    test::TempFolder folder_;
    std::vector<std::string> lines_;
};

TEST_F(SqliteSaveTest, EveryTypeSurvivesReopeningBitForBit) {
    const std::vector<float> floats = {0.1f,
                                       1.0f / 3.0f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const std::vector<std::string> texts = {"", "#FF0000", "h\xc3\xa9llo", std::string("a\0b", 3),
                                            std::string(10000, 'x')};
    {
        PreferenceStore store = open();
        store.setInt("min", std::numeric_limits<std::int32_t>::min());
        store.setInt("max", std::numeric_limits<std::int32_t>::max());
        store.setFloat("nan", std::nanf(""));
        for (std::size_t i = 0; i < floats.size(); ++i) {
            store.setFloat("f" + std::to_string(i), floats[i]);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            store.setString("t" + std::to_string(i), texts[i]);
        }
        store.setInt("Sound", 1);
        store.setFloat("Sound", 0.5f);
        EXPECT_TRUE(store.durable());
    }
    PreferenceStore reopened = open();

    EXPECT_EQ(reopened.getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.getInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(std::isnan(reopened.getFloat("nan")));
    for (std::size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.getFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << "float " << floats[i];
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(reopened.getString("t" + std::to_string(i)), texts[i]);
    }
    EXPECT_TRUE(reopened.has("t0")) << "an empty text is a stored value, not an absent key";
    EXPECT_EQ(reopened.all().at("Sound"), PreferenceValue(0.5f));
    EXPECT_EQ(reopened.backend().describe(), saveFile().string());
    EXPECT_TRUE(lines_.empty()) << lines_.front();
}

TEST_F(SqliteSaveTest, SaveIsInWalModeWithTheFormatVersion) {
    open().setInt("earn", 1);

    EXPECT_EQ(queryText(saveFile(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(queryText(saveFile(), "PRAGMA user_version"), std::to_string(kSaveFormatVersion));
}

TEST_F(SqliteSaveTest, TwoStoresInOneProcessKeepTheirOwnFolders) {
    const fs::path first = dir() / "first";
    const fs::path second = dir() / "second";
    {
        PreferenceStore a = open(first);
        PreferenceStore b = open(second);
        a.setInt("earn", 1);
        b.setInt("earn", 2);
        b.setString("only", "b");
    }
    EXPECT_EQ(open(first).all(), (std::map<std::string, PreferenceValue>{{"earn", 1}}));
    EXPECT_EQ(open(second).getInt("earn"), 2);
    EXPECT_TRUE(lines_.empty());
}

// A save file the game must not trust, and the name it is moved aside under.
struct BadSave {
    const char* name;
    void (*make)(const fs::path& file);
    const char* movedPrefix;
};

void makeGarbage(const fs::path& file) {
    std::mt19937 random(7);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    writeBytes(file, bytes);
    writeBytes(file.string() + "-wal", bytes.substr(0, 100));
}

void makeZeroed(const fs::path& file) {
    writeBytes(file, std::string(8192, '\0'));
}

void makeTruncated(const fs::path& file) {
    {
        PreferenceStore store(openSqliteBackend(file.parent_path(), {}), {});
        for (int i = 0; i < 400; ++i) {
            store.setString("key" + std::to_string(i),
                            std::string(200, static_cast<char>('a' + i % 26)));
        }
    }
    fs::resize_file(file, fs::file_size(file) * 2 / 5);
}

void makeNewer(const fs::path& file) {
    runSql(file,
           "CREATE TABLE progress(id INTEGER PRIMARY KEY, data BLOB);"
           "INSERT INTO progress(data) VALUES (randomblob(5000));"
           "PRAGMA user_version = " +
               std::to_string(kSaveFormatVersion + 1) + ";");
}

void makeDirectory(const fs::path& file) {
    fs::create_directory(file);
    writeBytes(file / "inside.txt", "kept");
}

void makeForeignSchema(const fs::path& file) {
    runSql(file, "CREATE TABLE prefs(name TEXT); PRAGMA user_version = 1;");
}

void makeUnknownKind(const fs::path& file) {
    PreferenceStore(openSqliteBackend(file.parent_path(), {}), {}).setInt("earn", 5);
    runSql(file, "INSERT INTO prefs(key, kind, value) VALUES ('odd', 9, x'00');");
}

void makeMismatchedValue(const fs::path& file) {
    PreferenceStore(openSqliteBackend(file.parent_path(), {}), {}).setInt("earn", 5);
    runSql(file, "UPDATE prefs SET value = 'five' WHERE key = 'earn';");
}

class BadSaveTest : public SqliteSaveTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(BadSaveTest, IsMovedAsideWithOneLineAndTheGameStartsEmpty) {
    const BadSave& bad = GetParam();
    bad.make(saveFile());
    const bool wasFile = fs::is_regular_file(saveFile());
    const std::string original = wasFile ? readBytes(saveFile()) : "";

    {
        PreferenceStore store = open();
        EXPECT_TRUE(store.all().empty());
        store.setInt("earn", 42);
        EXPECT_TRUE(store.durable());
    }

    const auto moved = entriesStartingWith(std::string(kSaveFileName) + "." + bad.movedPrefix);
    ASSERT_EQ(moved.size(), 1u);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(moved[0].string()), std::string::npos)
        << "the line says where the file is now: " << lines_[0];
    if (wasFile) {
        EXPECT_EQ(readBytes(moved[0]), original) << "moved, not rewritten";
    } else {
        EXPECT_EQ(readBytes(moved[0] / "inside.txt"), "kept");
    }

    lines_.clear();
    PreferenceStore reopened = open();
    EXPECT_TRUE(lines_.empty()) << "the next start is clean: " << lines_.front();
    EXPECT_EQ(reopened.all(), (std::map<std::string, PreferenceValue>{{"earn", 42}}));
}

INSTANTIATE_TEST_SUITE_P(
    SqliteSave, BadSaveTest,
    ::testing::Values(BadSave{"Garbage", makeGarbage, "damaged-"},
                      BadSave{"Zeroed", makeZeroed, "damaged-"},
                      BadSave{"Truncated", makeTruncated, "damaged-"},
                      BadSave{"NewerVersion", makeNewer, "newer-version-"},
                      BadSave{"Directory", makeDirectory, "damaged-"},
                      BadSave{"ForeignSchema", makeForeignSchema, "damaged-"},
                      BadSave{"UnknownKind", makeUnknownKind, "damaged-"},
                      BadSave{"MismatchedValue", makeMismatchedValue, "damaged-"}),
    [](const ::testing::TestParamInfo<BadSave>& param) { return std::string(param.param.name); });

TEST_F(SqliteSaveTest, NewerVersionLineSaysItWasKeptUnchanged) {
    makeNewer(saveFile());
    open();
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("newer version of the game"), std::string::npos) << lines_[0];
    EXPECT_NE(lines_[0].find("kept unchanged"), std::string::npos) << lines_[0];
}

TEST_F(SqliteSaveTest, JournalCompanionsMoveWithTheDamagedFile) {
    makeGarbage(saveFile());
    const std::string wal = readBytes(saveFile().string() + "-wal");
    open().setInt("earn", 1);

    const auto moved = entriesStartingWith(std::string(kSaveFileName) + ".damaged-");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readBytes(moved[0].string() + "-wal"), wal);
}

TEST_F(SqliteSaveTest, DamageTwiceKeepsBothMovedFiles) {
    writeBytes(saveFile(), std::string(4096, 'A'));
    open();
    writeBytes(saveFile(), std::string(4096, 'B'));
    open();

    const auto moved = entriesStartingWith(std::string(kSaveFileName) + ".damaged-");
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NE(readBytes(moved[0]), readBytes(moved[1]));
    EXPECT_EQ(lines_.size(), 2u);
}

TEST_F(SqliteSaveTest, WriteRefusedWhileAnotherProgramLocksTheSaveIsRetriedLater) {
    PreferenceStore store = open();
    store.setInt("earn", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(saveFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.setInt("earn", 2);
    EXPECT_FALSE(store.durable());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.setInt("Score", 5);

    EXPECT_TRUE(store.durable());
    EXPECT_EQ(lines_.size(), 2u);
    lines_.clear();
    const PreferenceStore reopened = open();
    EXPECT_EQ(reopened.all(), (std::map<std::string, PreferenceValue>{{"earn", 2}, {"Score", 5}}));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SqliteSaveTest, BatchRefusedMidwayLeavesNoneOfItInTheFile) {
    PreferenceStore store = open();
    store.setInt("earn", 100);
    // Refuses one row after the batch's others were written inside the transaction.
    runSql(saveFile(),
           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused'"
           " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    {
        const PreferenceStore::Batch purchase(store);
        store.setInt("earn", 40);
        store.setInt("SpeedUpgrade0", 1);
        store.setInt("refused", 1);
    }
    EXPECT_FALSE(store.durable());
    EXPECT_EQ(queryText(saveFile(), "SELECT group_concat(key || '=' || value) FROM prefs"),
              "earn=100");

    runSql(saveFile(), "DROP TRIGGER refuse");
    store.setInt("Score", 5);
    EXPECT_TRUE(store.durable());
    const PreferenceStore reopened = open();
    EXPECT_EQ(reopened.all(),
              (std::map<std::string, PreferenceValue>{
                  {"earn", 40}, {"SpeedUpgrade0", 1}, {"refused", 1}, {"Score", 5}}));
}

TEST_F(SqliteSaveTest, FolderThatCannotBeCreatedKeepsProgressInMemory) {
    writeBytes(dir() / "blocker", "a file where the save folder should be");
    PreferenceStore store = open(dir() / "blocker" / "save");

    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("in memory only"), std::string::npos) << lines_[0];
    store.setInt("earn", 9);
    EXPECT_EQ(store.getInt("earn"), 9);
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(SqliteSaveTest, ReadOnlyFolderStartsFromTheSaveAndKeepsNewProgressInMemory) {
    open().setInt("earn", 250);
    const std::string before = readBytes(saveFile());
    {
        std::string why;
        const auto readOnly = test::makeReadOnly(dir(), why);
        if (!readOnly) {
            GTEST_SKIP() << "no read-only folder: " << why;
        }
        PreferenceStore store = open();
        EXPECT_EQ(store.getInt("earn"), 250);
        store.setInt("earn", 300);
        store.setInt("Score", 1);

        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("in memory only"), std::string::npos) << lines_[0];
        EXPECT_EQ(store.getInt("earn"), 300);
        EXPECT_EQ(readBytes(saveFile()), before);
    }
    lines_.clear();
    fs::permissions(dir(), fs::perms::owner_all);
    EXPECT_EQ(open().getInt("earn"), 250) << "the save was left as it was";
    EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace cs
