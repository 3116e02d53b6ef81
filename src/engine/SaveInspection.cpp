#include "engine/SaveInspection.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/SqliteHandles.h"

namespace cs {

namespace fs = std::filesystem;

namespace {

using sqlite::Connection;
using sqlite::kFloatKind;
using sqlite::kIntKind;
using sqlite::kTextKind;
using sqlite::prepare;
using sqlite::queryOne;
using sqlite::Statement;

Inspection failed(Inspection::Verdict verdict, std::string reason) {
    Inspection result;
    result.verdict = verdict;
    result.reason = std::move(reason);
    return result;
}

// Errors that come from the medium or the moment, not from the file's content.
bool isTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

Inspection sqliteFailure(sqlite3* db, int code) {
    const auto verdict =
        isTransient(code) ? Inspection::Verdict::Unreadable : Inspection::Verdict::Damaged;
    return failed(verdict, sqlite::describeFailure(db, code));
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

const char* storedTypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a float";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "bytes";
        default:
            return "nothing";
    }
}

// One row's value as its kind says, or the kind's zero with a line saying why.
struct RowValue {
    std::optional<PreferenceValue> value;  // nothing: a kind this game does not know
    std::string problem;
};

RowValue integerValue(sqlite3_stmt* row, const std::string& key) {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    const std::int64_t number = sqlite3_column_int64(row, 2);
    if (number >= kLowest && number <= kHighest) {
        return {PreferenceValue(static_cast<std::int32_t>(number)), {}};
    }
    const std::int64_t clamped = number < kLowest ? kLowest : kHighest;
    return {PreferenceValue(static_cast<std::int32_t>(clamped)),
            "key \"" + key + "\" holds " + std::to_string(number) +
                ", beyond the 32-bit integer range; it reads as " + std::to_string(clamped)};
}

RowValue zeroOfKind(std::int64_t kind, int type, const std::string& key) {
    const std::string holds = "key \"" + key + "\" holds " + storedTypeName(type);
    if (kind == kIntKind) {
        return {PreferenceValue(0), holds + " where an integer belongs; it reads as 0"};
    }
    if (kind == kFloatKind) {
        return {PreferenceValue(0.0f), holds + " where a float belongs; it reads as 0"};
    }
    if (kind == kTextKind) {
        return {PreferenceValue(std::string()),
                holds + " where a text belongs; it reads as the empty text"};
    }
    return {std::nullopt, "key \"" + key + "\" is of an unknown kind (" + std::to_string(kind) +
                              "); it reads as absent"};
}

RowValue rowValue(sqlite3_stmt* row, const std::string& key) {
    const std::int64_t kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == kIntKind && type == SQLITE_INTEGER) {
        return integerValue(row, key);
    }
    if (kind == kFloatKind && type == SQLITE_FLOAT) {
        return {PreferenceValue(static_cast<float>(sqlite3_column_double(row, 2))), {}};
    }
    if (kind == kFloatKind && type == SQLITE_NULL) {
        // SQLite stores a NaN as NULL.
        return {PreferenceValue(std::numeric_limits<float>::quiet_NaN()), {}};
    }
    if (kind == kTextKind && type == SQLITE_TEXT) {
        return {PreferenceValue(columnText(row, 2)), {}};
    }
    return zeroOfKind(kind, type, key);
}

// Compiled, never run: the game writes a value by updating its key's row, which a table without
// a unique key (or a view) refuses, so a file holding one could never be saved to.
// The key table's columns as "name:type:not null:primary key:hidden", in order, and what the
// game's own table gives.
constexpr const char* kPrefsColumns =
    "SELECT group_concat(name || ':' || type || ':' || \"notnull\" || ':' || pk || ':' || hidden,"
    " ',') FROM (SELECT * FROM pragma_table_xinfo('prefs') ORDER BY cid)";
constexpr const char* kSavePrefsColumns = "key:TEXT:1:1:0,kind:INTEGER:1:0:0,value::0:0:0";

constexpr const char* kWriteProbe =
    "INSERT INTO prefs(key, kind, value) VALUES(NULL, 0, 0) ON CONFLICT(key) DO NOTHING";

Inspection readRows(sqlite3* db, Inspection result) {
    int code = SQLITE_OK;
    Statement rows = prepare(db, "SELECT key, kind, value FROM prefs", code);
    if (code == SQLITE_OK) {
        prepare(db, kWriteProbe, code);
    }
    if (code != SQLITE_OK) {
        return sqliteFailure(db, code);
    }
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = columnText(rows.get(), 0);
        RowValue row = rowValue(rows.get(), key);
        if (!row.problem.empty()) {
            result.keyProblems.push_back(std::move(row.problem));
        }
        if (row.value) {
            result.values.insert_or_assign(std::move(key), std::move(*row.value));
        }
    }
    if (code != SQLITE_DONE) {
        return sqliteFailure(db, code);
    }
    return result;
}

Inspection inspect(sqlite3* db) {
    std::string text;
    int code = queryOne(db, "PRAGMA user_version", &text);
    if (code != SQLITE_OK) {
        return sqliteFailure(db, code);
    }
    Inspection result;
    result.version = std::atoi(text.c_str());
    if (result.version > kSaveFormatVersion) {
        result.verdict = Inspection::Verdict::Newer;
        return result;
    }
    // The full check, not quick_check: rows out of key order pass the quick one, and a write to
    // such a table adds a second row for its key that the next start may read instead.
    if ((code = queryOne(db, "PRAGMA integrity_check", &text)) != SQLITE_OK) {
        return sqliteFailure(db, code);
    }
    if (text != "ok") {
        return failed(Inspection::Verdict::Damaged, "integrity check: " + text);
    }
    // The game writes its keys as UTF-8 text; a header naming another encoding would have SQLite
    // convert every key it writes, and read the stored ones back as other keys.
    if ((code = queryOne(db, "PRAGMA encoding", &text)) != SQLITE_OK) {
        return sqliteFailure(db, code);
    }
    if (text != "UTF-8") {
        return failed(Inspection::Verdict::Damaged, "its text encoding is " + text + ", not UTF-8");
    }
    if ((code = queryOne(db, "SELECT count(*) FROM sqlite_schema", &text)) != SQLITE_OK) {
        return sqliteFailure(db, code);
    }
    if (result.version == 0) {
        if (text != "0") {
            return failed(Inspection::Verdict::Damaged, "it holds tables that are not a save");
        }
        return result;
    }
    // Only the table the game makes, column for column: a table of that name laid out otherwise
    // (another column that may not be empty, say) would refuse every write the game makes.
    if (text != "1") {
        return failed(Inspection::Verdict::Damaged, "it holds tables that are not a save");
    }
    if ((code = queryOne(db, kPrefsColumns, &text)) != SQLITE_OK) {
        return sqliteFailure(db, code);
    }
    if (text != kSavePrefsColumns) {
        return failed(Inspection::Verdict::Damaged,
                      "its table of keys is not laid out as a save's");
    }
    return readRows(db, std::move(result));
}

// A URI that reads the file without looking for a journal: for folders where SQLite cannot
// create the WAL index, when no WAL file holds commits the main file lacks.
std::string immutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

Inspection inspectImmutable(const fs::path& file) {
    return inspectFile(immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// True when no WAL file holds commits: none is there, or the one there is empty (a failed
// open on a full disk leaves an empty one behind).
bool noWalCommits(const fs::path& file) {
    std::error_code error;
    const fs::path wal = withSuffix(file, "-wal");
    return !pathExists(wal) || (fs::is_regular_file(wal, error) && fs::file_size(wal, error) == 0);
}

// Reads a copy of the file and its log in a folder of its own, which is removed after.
Inspection inspectCopy(const fs::path& file) {
    std::string pattern = (fs::temp_directory_path() / "carstunts-save-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return failed(Inspection::Verdict::Unreadable, "cannot make a folder to read it in");
    }
    const fs::path folder = pattern;
    std::error_code error;
    fs::copy_file(file, folder / kSaveFileName, error);
    if (!error) {
        fs::copy_file(withSuffix(file, "-wal"), withSuffix(folder / kSaveFileName, "-wal"), error);
    }
    Inspection result = error
                            ? failed(Inspection::Verdict::Unreadable, error.message())
                            : inspectFile((folder / kSaveFileName).string(), SQLITE_OPEN_READONLY);
    fs::remove_all(folder, error);
    return result;
}

}  // namespace

bool pathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

fs::path withSuffix(const fs::path& path, const char* suffix) {
    return fs::path(path.string() + suffix);
}

std::string describeAccess(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return std::generic_category().message(errno);
    }
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return std::string("mode ") + mode + ", owner uid " + std::to_string(info.st_uid);
}

Inspection inspectFile(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    Connection db(raw);
    if (code != SQLITE_OK) {
        return sqliteFailure(db.get(), code);
    }
    sqlite3_busy_timeout(db.get(), sqlite::kBusyTimeoutMs);
    return inspect(db.get());
}

Inspection inspectReadOnly(const fs::path& file) {
    Inspection result = inspectFile(file.string(), SQLITE_OPEN_READONLY);
    if (result.verdict == Inspection::Verdict::Unreadable && noWalCommits(file)) {
        result = inspectImmutable(file);
    }
    return result;
}

Inspection inspectUntouched(const fs::path& file) {
    if (noWalCommits(file)) {
        return inspectImmutable(file);
    }
    // With its index there (a game has it open, or was killed), SQLite reads the log through
    // it and writes nothing; without one it would make one.
    if (pathExists(withSuffix(file, "-shm"))) {
        return inspectFile(file.string(), SQLITE_OPEN_READONLY);
    }
    return inspectCopy(file);
}

bool headerForbidsWrites(const fs::path& file) {
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::array<char, 20> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(header.data(), header.size());
    return in.gcount() == static_cast<std::streamsize>(header.size()) &&
           std::string_view(header.data(), kMagic.size()) == kMagic &&
           static_cast<unsigned char>(header[18]) > 2;
}

}  // namespace cs
