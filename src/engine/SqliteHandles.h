#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

// Owning handles and small helpers shared by the code that reads and writes the save file.

namespace cs::sqlite {

inline constexpr int kBusyTimeoutMs = 2000;

// The save table's kind column: which type the value column holds.
enum Kind : int { kIntKind = 0, kFloatKind = 1, kTextKind = 2 };

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement prepare(sqlite3* db, const char* sql, int& code);

// Runs a statement that yields at most one row; `text` receives its first column.
int queryOne(sqlite3* db, const char* sql, std::string* text = nullptr);

// SQLite's message for the last failure, with the system's reason when there is one
// ("database or disk is full: No space left on device").
std::string describeFailure(sqlite3* db, int code);

// True when the failure came from a medium with no room left.
bool isDiskFull(sqlite3* db, int code);

}  // namespace cs::sqlite
