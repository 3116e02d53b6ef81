/*
 * Reads, checks and copies save folders for the reliability tests. readSave goes through the
 * game's own store, while integrityCheck asks SQLite directly; running either on a copySave copy
 * leaves the original as it was.
 */
#include "SaveFiles.h"

#include <sqlite3.h>

#include <system_error>

namespace cs::reliability {

namespace fs = std::filesystem;

std::map<std::string, PreferenceValue> readSave(const fs::path& dir,
                                                std::vector<std::string>& lines) {
    const LogFn log = [&lines](std::string line) { lines.push_back(std::move(line)); };
    return PreferenceStore(openSqliteBackend(dir, log), log).all();
}

std::string integrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string result = "cannot open " + file.string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        // The text belongs to the statement, so it is copied into result before the finalize
        // below.
        result = sqlite3_step(statement) == SQLITE_ROW
                     ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                     : sqlite3_errmsg(db);
    }
    // Both calls accept null after a failed open or prepare. The statement goes first, because
    // sqlite3_close refuses while one is open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

bool copySave(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::remove_all(to, error);
    fs::create_directories(to, error);
    // Commits not yet checkpointed live only in the -wal file.
    for (const std::string suffix : {"", "-wal"}) {
        const fs::path file = from / (std::string(kSaveFileName) + suffix);
        if (!error && fs::exists(file)) {
            fs::copy_file(file, to / file.filename(), error);
        }
    }
    return !error;
}

}  // namespace cs::reliability
