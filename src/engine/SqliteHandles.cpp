/*
 * Wraps statement preparation, one-row queries and error reporting for SQLite; failures come back
 * as result codes, and the owning Statement is finalized on every return path.
 */
#include "engine/SqliteHandles.h"

#include <cerrno>
#include <system_error>

namespace cs::sqlite {

Statement prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

int queryOne(sqlite3* db, const char* sql, std::string* text) {
    int code = SQLITE_OK;
    Statement statement = prepare(db, sql, code);
    if (code != SQLITE_OK) {
        return code;
    }
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW && text != nullptr) {
        const auto* bytes = sqlite3_column_text(statement.get(), 0);
        *text = bytes != nullptr ? reinterpret_cast<const char*>(bytes) : "";
    }
    // A row and no row both count as success. Without a row `text` keeps its old content, while a
    // NULL column makes it empty.
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string describeFailure(sqlite3* db, int code) {
    if (db == nullptr) {
        return sqlite3_errstr(code);
    }
    std::string text = sqlite3_errmsg(db);
    const int system = sqlite3_system_errno(db);
    if (system != 0) {
        text += ": " + std::generic_category().message(system);
    }
    return text;
}

bool isDiskFull(sqlite3* db, int code) {
    // The low byte of an extended code is its primary code, so the mask matches extended variants
    // too; ENOSPC covers a full disk reported under another code.
    return (code & 0xff) == SQLITE_FULL || (db != nullptr && sqlite3_system_errno(db) == ENOSPC);
}

}  // namespace cs::sqlite
