/*
 * Tests the SQLite-backed preference store against real files in a temporary folder. The fixture
 * opens a store on that folder and gathers its log lines; a test typically closes the store, opens
 * another and compares what comes back, so that what it sees came from disk and not from memory.
 * In between it may damage the file, edit it with plain SQLite calls, lock it or take rights away.
 * Where the save is unusable the tests expect one log line and a store that works on, in a fresh
 * file or in memory. Checks on lines_ count from the last clear.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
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

// Returns the first column of the first row, or an empty string when opening, preparing or
// stepping fails or there is no row. The && chain stops at the first failure and leaves statement
// null, which sqlite3_finalize accepts.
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
        // Directory order is unspecified, so callers that find several entries must not rely on
        // which comes first.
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
    // -0.0f equals 0.0f in a plain comparison, and a denormal is easily flushed to zero, so these
    // are compared by their bits further down. NaN is written apart, as only its being NaN is
    // checked.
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
        // One key written with two types: the later write replaces both value and type, and the
        // reopened store holds the float.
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
    // front() is evaluated only when the check fails, that is, when lines_ has an entry to print.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
}

TEST_F(SqliteSaveTest, SaveIsInWalModeWithTheFormatVersion) {
    // The temporary store closes at the end of this statement. WAL mode and user_version are both
    // kept in the database file, so the separate connections below can read them.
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

// The fixed seed gives the same bytes on every run. The 100-byte companion lets a test follow what
// becomes of a -wal file beside a damaged save.
void makeGarbage(const fs::path& file) {
    std::mt19937 random(7);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    writeBytes(file, bytes);
    writeBytes(file.string() + "-wal", bytes.substr(0, 100));
}

// Not the same as an empty file, which SQLite would take for a new database.
void makeZeroed(const fs::path& file) {
    writeBytes(file, std::string(8192, '\0'));
}

// Builds a real save and cuts off its end, so the file still starts like a good one. The 400
// values of 200 characters come to 80,000 bytes, so the cut takes stored data with it.
void makeTruncated(const fs::path& file) {
    {
        PreferenceStore store(openSqliteBackend(file.parent_path(), {}), {});
        for (int i = 0; i < 400; ++i) {
            store.setString("key" + std::to_string(i),
                            std::string(200, static_cast<char>('a' + i % 26)));
        }
    }
    // The store above is closed by now, which brings its WAL into the main file. Two fifths stay:
    // 100,000 bytes would become 40,000.
    fs::resize_file(file, fs::file_size(file) * 2 / 5);
}

// A sound database one version ahead, with a table of another layout. It has no prefs table
// either, so the version must be judged before the layout: otherwise it could be taken for a
// damaged save.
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

class BadSaveTest : public SqliteSaveTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(BadSaveTest, IsMovedAsideWithOneLineAndTheGameStartsEmpty) {
    const BadSave& bad = GetParam();
    bad.make(saveFile());
    // Both must be taken before open(), which puts a new save at the same path.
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
        // This also catches a backend that turns on WAL before judging the file, since that
        // rewrites the database header.
        EXPECT_EQ(readBytes(moved[0]), original) << "moved, not rewritten";
    } else {
        EXPECT_EQ(readBytes(moved[0] / "inside.txt"), "kept");
    }

    lines_.clear();
    PreferenceStore reopened = open();
    EXPECT_TRUE(lines_.empty()) << "the next start is clean: " << lines_.front();
    EXPECT_EQ(reopened.all(), (std::map<std::string, PreferenceValue>{{"earn", 42}}));
}

INSTANTIATE_TEST_SUITE_P(SqliteSave, BadSaveTest,
                         ::testing::Values(BadSave{"Garbage", makeGarbage, "damaged-"},
                                           BadSave{"Zeroed", makeZeroed, "damaged-"},
                                           BadSave{"Truncated", makeTruncated, "damaged-"},
                                           BadSave{"NewerVersion", makeNewer, "newer-version-"},
                                           BadSave{"Directory", makeDirectory, "damaged-"},
                                           BadSave{"ForeignSchema", makeForeignSchema, "damaged-"}),
                         [](const ::testing::TestParamInfo<BadSave>& param) {
                             return std::string(param.param.name);
                         });

// One key's stored value that does not fit its type, and what the key then reads as (nothing:
// absent). The rest of the save is kept.
struct BadValue {
    const char* name;
    const char* sql;
    const char* key;
    std::optional<PreferenceValue> reads;
};

// What the save holds before one value is spoilt.
const std::map<std::string, PreferenceValue> kGoodValues = {{"earn", 5},
                                                            {"Score", 9},
                                                            {"TutStates", 3},
                                                            {"Sound", 0.5f},
                                                            {"CarColor0", std::string("#FF0000")}};

class BadValueTest : public SqliteSaveTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadValueTest, IsLoggedOnceAndReadsAsItsTypesZeroWhileTheRestIsKept) {
    const BadValue& bad = GetParam();
    {
        PreferenceStore store = open();
        store.setInt("earn", 5);
        store.setInt("Score", 9);
        store.setInt("TutStates", 3);
        store.setFloat("Sound", 0.5f);
        store.setString("CarColor0", "#FF0000");
    }
    runSql(saveFile(), bad.sql);

    PreferenceStore store = open();

    std::map<std::string, PreferenceValue> expected = kGoodValues;
    // Erasing comes first so that a case with no reads expects the key to be absent; for odd,
    // which was never a good value, it does nothing.
    expected.erase(bad.key);
    if (bad.reads) {
        expected[bad.key] = *bad.reads;
    }
    EXPECT_EQ(store.all(), expected);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(std::string("\"") + bad.key + "\""), std::string::npos) << lines_[0];
    EXPECT_TRUE(entriesStartingWith(std::string(kSaveFileName) + ".").empty()) << "nothing moved";
    store.setInt("Unlock", 2);
    EXPECT_TRUE(store.durable());
}

// Integers out of range go to the nearest limit: 1099511627776 is 2^40 and reads as 2147483647,
// where keeping the low 32 bits would give 0. A value of the wrong type reads as the zero of the
// key's own type, and a row whose kind is unknown is left out.
INSTANTIATE_TEST_SUITE_P(
    SqliteSave, BadValueTest,
    ::testing::Values(
        BadValue{"IntegerAbove32Bits", "UPDATE prefs SET value = 1099511627776 WHERE key = 'earn'",
                 "earn", PreferenceValue(std::numeric_limits<std::int32_t>::max())},
        BadValue{"IntegerBelow32Bits", "UPDATE prefs SET value = -1099511627776 WHERE key = 'earn'",
                 "earn", PreferenceValue(std::numeric_limits<std::int32_t>::min())},
        BadValue{"TextInAnIntegerKey", "UPDATE prefs SET value = 'x' WHERE key = 'TutStates'",
                 "TutStates", PreferenceValue(0)},
        BadValue{"FloatInAnIntegerKey", "UPDATE prefs SET value = 2.5 WHERE key = 'Score'", "Score",
                 PreferenceValue(0)},
        BadValue{"TextInAFloatKey", "UPDATE prefs SET value = 'loud' WHERE key = 'Sound'", "Sound",
                 PreferenceValue(0.0f)},
        BadValue{"NumberInATextKey", "UPDATE prefs SET value = 5 WHERE key = 'CarColor0'",
                 "CarColor0", PreferenceValue(std::string())},
        BadValue{"UnknownKind", "INSERT INTO prefs(key, kind, value) VALUES ('odd', 9, x'00')",
                 "odd", std::nullopt}),
    [](const ::testing::TestParamInfo<BadValue>& param) { return std::string(param.param.name); });

TEST_F(SqliteSaveTest, NewerVersionLineSaysItWasKeptUnchanged) {
    makeNewer(saveFile());
    open();
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("newer version of the game"), std::string::npos) << lines_[0];
    EXPECT_NE(lines_[0].find("kept unchanged"), std::string::npos) << lines_[0];
}

// SQLite finds a WAL by the name of its database, so one left behind would sit beside the new save
// made at that path.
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
    // Overwrites the fresh save that the first open made. The second move needs a name of its own,
    // or it would replace the first moved file.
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
    // Takes the write lock at once without changing anything, so the store's next write is refused
    // until the COMMIT.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.setInt("earn", 2);
    EXPECT_FALSE(store.durable());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // This write also carries the refused one: earn is still 2 in memory, and both keys are found
    // on reopening.
    store.setInt("Score", 5);

    EXPECT_TRUE(store.durable());
    EXPECT_EQ(lines_.size(), 2u);
    lines_.clear();
    const PreferenceStore reopened = open();
    EXPECT_EQ(reopened.all(), (std::map<std::string, PreferenceValue>{{"earn", 2}, {"Score", 5}}));
    EXPECT_TRUE(lines_.empty());
}

// RAISE(ABORT) undoes only the refused statement and leaves the transaction open, so the rows
// written before it vanish only if the backend rolls back.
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
    // All rows come back as one text, so a row that slipped through would show as earn=40 or as an
    // extra part after a comma.
    EXPECT_EQ(queryText(saveFile(), "SELECT group_concat(key || '=' || value) FROM prefs"),
              "earn=100");

    runSql(saveFile(), "DROP TRIGGER refuse");
    // One ordinary write later, the refused batch is saved with it: earn goes from 100 to 40 and
    // refused is there too.
    store.setInt("Score", 5);
    EXPECT_TRUE(store.durable());
    const PreferenceStore reopened = open();
    EXPECT_EQ(reopened.all(),
              (std::map<std::string, PreferenceValue>{
                  {"earn", 40}, {"SpeedUpgrade0", 1}, {"refused", 1}, {"Score", 5}}));
}

TEST_F(SqliteSaveTest, FolderThatCannotBeCreatedKeepsProgressInMemory) {
    // A folder cannot be made beneath a regular file, not even by root, so the test needs no
    // permissions.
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
        // Declared before the store so that it goes last: for root it undoes a mount, which should
        // still be there while the store closes.
        const auto readOnly = test::makeReadOnly(dir(), why);
        if (!readOnly) {
            GTEST_SKIP() << "no read-only folder: " << why;
        }
        // The file's own mode is unchanged, but SQLite needs to create companions beside a WAL
        // database and the folder refuses them.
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
    // An ordinary user got the folder read-only through its permissions, which leaving the scope
    // does not restore; the next open needs them back.
    fs::permissions(dir(), fs::perms::owner_all);
    EXPECT_EQ(open().getInt("earn"), 250) << "the save was left as it was";
    EXPECT_TRUE(lines_.empty());
}

// A save file this user may not write, or not even read, and the words the warning uses for it.
struct Access {
    const char* name;
    fs::perms mode;
    bool ownedByAnother;  // the file belongs to root, the game runs as another user
    const char* says;
    const char* neverSays;
    std::int32_t earnRead;
};

void PrintTo(const Access& access, std::ostream* out) {
    *out << access.name;
}

constexpr uid_t kNobody = 65534;

// What opening the save in `dir` logs, then "earn N": opened by a child process running as
// `user` (from root; anyone else opens it as themself).
std::vector<std::string> openAs(uid_t user, const fs::path& dir) {
    // A child is needed because root's checks pass whatever the mode, and a process that gives up
    // root with setuid cannot take it back.
    int fds[2];
    if (::pipe(fds) != 0) {
        return {"no pipe"};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The group goes first, since after setuid the process may no longer change it. On failure
        // the pipe stays empty, so the caller gets no lines.
        if (::geteuid() != user && (::setgid(user) != 0 || ::setuid(user) != 0)) {
            ::_exit(3);
        }
        // Everything goes into one string and out in one write; _exit then skips the test runner's
        // exit handlers and the output buffers copied by fork.
        std::string text;
        const LogFn log = [&text](std::string line) { text += line + "\n"; };
        const PreferenceStore store(openSqliteBackend(dir, log), log);
        text += "earn " + std::to_string(store.getInt("earn")) + "\n";
        const bool written =
            ::write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 4);
    }
    ::close(fds[1]);
    std::string text;
    char chunk[4096];
    // Reads until the child's exit closes the last write end. The parent closed its own copy
    // first, otherwise this loop would never end; the child is reaped only after the pipe is
    // drained, so it cannot block on a full one.
    for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class AccessTest : public SqliteSaveTest, public ::testing::WithParamInterface<Access> {};

TEST_P(AccessTest, WarningSaysWhetherTheSaveCannotBeReadOrOnlyNotWritten) {
    const Access& access = GetParam();
    const bool root = ::geteuid() == 0;
    if (access.ownedByAnother && !root) {
        GTEST_SKIP() << "only root can give the file another owner";
    }
    const uid_t player = root ? kNobody : ::geteuid();
    const fs::path saveDir = dir() / "save";
    open(saveDir).setInt("earn", 250);
    const std::string before = readBytes(saveDir / kSaveFileName);
    // The child may be neither owner nor group here and needs the execute bit to pass through to
    // the save folder.
    fs::permissions(dir(), fs::perms::owner_all | fs::perms::others_exec);
    // The player owns the folder in every case, so only the file itself can stand in the way.
    ASSERT_EQ(::chown(saveDir.c_str(), player, player), 0);
    // Otherwise the file stays root's, and its mode of owner read and write shuts the player out.
    if (!access.ownedByAnother) {
        ASSERT_EQ(::chown((saveDir / kSaveFileName).c_str(), player, player), 0);
    }
    fs::permissions(saveDir / kSaveFileName, access.mode);

    const std::vector<std::string> lines = openAs(player, saveDir);

    ASSERT_EQ(lines.size(), 2u) << "one warning, then what earn read";
    EXPECT_NE(lines[0].find(access.says), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find(access.neverSays), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("in memory only"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "earn " + std::to_string(access.earnRead));
    fs::permissions(saveDir / kSaveFileName, fs::perms::owner_read);
    EXPECT_EQ(readBytes(saveDir / kSaveFileName), before);
}

// The first two fail for different reasons but must give the same words, as in both the player
// cannot read the save. In the third everyone may read, so earn still comes back as 250.
INSTANTIATE_TEST_SUITE_P(
    SqliteSave, AccessTest,
    ::testing::Values(Access{"ModeZero", fs::perms::none, false, "cannot be read", "read-only", 0},
                      Access{"AnotherOwnersFile", fs::perms::owner_read | fs::perms::owner_write,
                             true, "cannot be read", "read-only", 0},
                      Access{"ReadOnly",
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                             false, "is read-only", "cannot be read", 250}),
    [](const ::testing::TestParamInfo<Access>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace cs
