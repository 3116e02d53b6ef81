// `carstunts save show` reads the save as it is: it creates, moves and writes nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "app/host/HeadlessHost.h"
#include "engine/PreferenceStore.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

// Every name in a folder with the bytes it holds.
std::map<std::string, std::string> folderContent(const fs::path& dir) {
    // A map is ordered by name, so two snapshots compare equal whatever order the directory was
    // walked in.
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        content[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return content;
}

class SaveShowTest : public ::testing::Test {
  protected:
    struct Shown {
        int exitCode;
        std::string out;
        std::string err;
    };

    // Calls the command in this process, with string streams in place of the terminal, so a test
    // can check the exit code and both outputs.
    Shown show(const fs::path& dir) {
        CommandLine line;
        line.action = CommandLine::Action::SaveShow;
        line.saveDirectory = dir.string();
        std::ostringstream out;
        std::ostringstream err;
        const int code = showSave(line, out, err);
        return {code, out.str(), err.str()};
    }

    fs::path save() const { return folder_.path() / "save"; }

    // The store is a local and goes at the end of the call, so the tests start from a save that
    // nobody has open.
    void writeSave() {
        PreferenceStore store(openSqliteBackend(save(), {}), {});
        store.setInt("earn", 1275);
        store.setFloat("Sound", 0.5f);
    }

    test::TempFolder folder_;
};

TEST_F(SaveShowTest, AMissingFolderIsReportedAndNotMade) {
    const Shown shown = show(save());

    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_NE(shown.err.find("no save folder " + save().string()), std::string::npos) << shown.err;
    EXPECT_FALSE(fs::exists(save()));
}

TEST_F(SaveShowTest, ADamagedSaveIsReportedAndLeftWhereItIs) {
    fs::create_directories(save());
    // 5000 bytes of x lack the header an SQLite database starts with, so the file cannot be opened
    // as one.
    std::ofstream(save() / kSaveFileName) << std::string(5000, 'x');
    const auto before = folderContent(save());

    const Shown shown = show(save());

    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_NE(shown.err.find("is damaged"), std::string::npos) << shown.err;
    EXPECT_EQ(folderContent(save()), before);
}

TEST_F(SaveShowTest, ASaveIsShownWithoutAFileMadeOrChangedBesideIt) {
    writeSave();
    const auto before = folderContent(save());

    const Shown shown = show(save());

    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    // earn was stored first but is listed second: in byte order a capital S comes before a small
    // e.
    EXPECT_EQ(shown.out, "Sound float 0.5\nearn int 1275\n");
    EXPECT_EQ(folderContent(save()), before);
}

TEST_F(SaveShowTest, CommitsStillInTheLogAreShownWhileTheGameHasTheSaveOpen) {
    // The store has to stay open through the test. When the last connection closes, SQLite moves
    // the log into the database and deletes it.
    PreferenceStore game(openSqliteBackend(save(), {}), {});
    game.setInt("earn", 1275);
    // Without a commit waiting in the log the rest of the test would prove nothing.
    ASSERT_GT(fs::file_size(save() / (std::string(kSaveFileName) + "-wal")), 0u);
    const auto before = folderContent(save());

    const Shown shown = show(save());

    EXPECT_EQ(shown.out, "earn int 1275\n") << shown.err;
    // The count of files and the bytes of the database are compared, not the whole content: even a
    // reader of a database in WAL mode may write to the shared index file.
    EXPECT_EQ(folderContent(save()).size(), before.size());
    EXPECT_EQ(folderContent(save()).at(std::string(kSaveFileName)),
              before.at(std::string(kSaveFileName)));

    const fs::path copy = folder_.path() / "copy";
    fs::create_directories(copy);
    // The -shm index is left behind on purpose, so the reader has to manage with the database and
    // its log.
    for (const char* name : {"progress.db", "progress.db-wal"}) {
        fs::copy_file(save() / name, copy / name);
    }
    EXPECT_EQ(show(copy).out, "earn int 1275\n") << "a log without its index";
    EXPECT_EQ(folderContent(copy).size(), 2u) << "no index made for it";
}

TEST_F(SaveShowTest, AKeyWhoseValueDoesNotFitItsTypeIsNamedAndShownAsItReads) {
    writeSave();
    // Written with plain SQL because setInt takes no such number: 1099511627776 is 2^40, beyond a
    // 32-bit int. It is expected to read as the largest one, 2147483647.
    const std::string sql = "UPDATE prefs SET value = 1099511627776 WHERE key = 'earn'";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((save() / kSaveFileName).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    const Shown shown = show(save());

    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_NE(shown.out.find("earn int 2147483647\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.err.find("\"earn\""), std::string::npos) << shown.err;
}

}  // namespace
}  // namespace cs
