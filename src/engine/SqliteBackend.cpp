#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/PreferenceStore.h"
#include "engine/SqliteHandles.h"
#include "engine/SqliteSaveWriter.h"

// Opening the save: what the folder holds is judged before anything is written there, and only a
// file whose content is wrong is ever moved aside.

namespace cs {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

using sqlite::Connection;
using sqlite::kFloatKind;
using sqlite::kIntKind;
using sqlite::kTextKind;
using sqlite::prepare;
using sqlite::queryOne;
using sqlite::Statement;
using Values = std::map<std::string, PreferenceValue>;

// What reading a save file found. `Unreadable` is a failure that says nothing about the file
// (I/O error, locked, out of memory): such a file is left where it is.
struct Inspection {
    enum class Verdict { Good, Damaged, Newer, Unreadable };
    Verdict verdict = Verdict::Good;
    std::string reason;
    int version = 0;
    Values values;
};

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

// The value column of one row, read as the row's kind says; nullopt when they disagree.
std::optional<PreferenceValue> columnValue(sqlite3_stmt* row, std::int64_t kind) {
    const int type = sqlite3_column_type(row, 2);
    if (kind == kIntKind && type == SQLITE_INTEGER) {
        const std::int64_t number = sqlite3_column_int64(row, 2);
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return PreferenceValue(static_cast<std::int32_t>(number));
    }
    if (kind == kFloatKind && type == SQLITE_FLOAT) {
        return PreferenceValue(static_cast<float>(sqlite3_column_double(row, 2)));
    }
    if (kind == kFloatKind && type == SQLITE_NULL) {
        // SQLite stores a NaN as NULL.
        return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
    }
    if (kind == kTextKind && type == SQLITE_TEXT) {
        return PreferenceValue(columnText(row, 2));
    }
    return std::nullopt;
}

// Compiled, never run: the game writes a value by updating its key's row, which a table without
// a unique key (or a view) refuses, so a file holding one could never be saved to.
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
        auto value = columnValue(rows.get(), sqlite3_column_int64(rows.get(), 1));
        if (!value) {
            return failed(Inspection::Verdict::Damaged,
                          "the value of key \"" + key + "\" does not match its type");
        }
        result.values.insert_or_assign(std::move(key), std::move(*value));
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
    if ((code = queryOne(db, "SELECT count(*) FROM sqlite_schema", &text)) != SQLITE_OK) {
        return sqliteFailure(db, code);
    }
    if (result.version == 0) {
        if (text != "0") {
            return failed(Inspection::Verdict::Damaged, "it holds tables that are not a save");
        }
        return result;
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

bool pathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

fs::path withSuffix(const fs::path& path, const char* suffix) {
    return fs::path(path.string() + suffix);
}

// True when no WAL file holds commits: none is there, or the one there is empty (a failed
// open on a full disk leaves an empty one behind).
bool noWalCommits(const fs::path& file) {
    std::error_code error;
    const fs::path wal = withSuffix(file, "-wal");
    return !pathExists(wal) || (fs::is_regular_file(wal, error) && fs::file_size(wal, error) == 0);
}

// True when the file's header asks for a newer writer (byte 18 above 2): SQLite then reads the
// file but refuses every write to it.
bool headerForbidsWrites(const fs::path& file) {
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::array<char, 20> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(header.data(), header.size());
    return in.gcount() == static_cast<std::streamsize>(header.size()) &&
           std::string_view(header.data(), kMagic.size()) == kMagic &&
           static_cast<unsigned char>(header[18]) > 2;
}

// Reads the save without writing anything next to it.
Inspection inspectReadOnly(const fs::path& file) {
    Inspection result = inspectFile(file.string(), SQLITE_OPEN_READONLY);
    if (result.verdict == Inspection::Verdict::Unreadable && noWalCommits(file)) {
        result = inspectFile(immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    return result;
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    const std::size_t size = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, size);
}

bool nameIsFree(const fs::path& candidate) {
    if (pathExists(candidate)) {
        return false;
    }
    for (const char* suffix : kCompanionSuffixes) {
        if (pathExists(withSuffix(candidate, suffix))) {
            return false;
        }
    }
    return true;
}

// Renames the file, and its journal companions with it, to "<name>.<tag>-<time>[-<n>]".
std::optional<fs::path> moveAside(const fs::path& file, const std::string& tag,
                                  std::string& error) {
    const std::string base = file.string() + "." + tag + "-" + timeStamp();
    fs::path target = base;
    for (int counter = 2; !nameIsFree(target); ++counter) {
        target = base + "-" + std::to_string(counter);
    }
    std::error_code failure;
    fs::rename(file, target, failure);
    for (const char* suffix : kCompanionSuffixes) {
        if (!failure && pathExists(withSuffix(file, suffix))) {
            fs::rename(withSuffix(file, suffix), withSuffix(target, suffix), failure);
        }
    }
    if (failure) {
        error = failure.message();
        return std::nullopt;
    }
    return target;
}

class SaveOpener {
  public:
    SaveOpener(const fs::path& directory, const LogFn& log)
        : directory_(directory), file_(directory / kSaveFileName), log_(log) {}

    std::unique_ptr<PreferenceBackend> open() {
        std::error_code error;
        fs::create_directories(directory_, error);
        if (error || !fs::is_directory(directory_, error)) {
            return memoryOnly("the folder cannot be created: " +
                                  (error ? error.message() : "a file has its name"),
                              {});
        }
        if (::access(directory_.c_str(), W_OK | X_OK) != 0) {
            return memoryOnly("the folder is not writable", readableValues());
        }
        const fs::file_status status = fs::status(file_, error);
        if (pathExists(file_) && !fs::is_regular_file(status)) {
            return startAfterMovingAside(fs::is_directory(status) ? "it is a directory"
                                                                  : "it is not a regular file");
        }
        if (pathExists(file_) && ::access(file_.c_str(), W_OK) != 0) {
            return memoryOnly("the save file is read-only", readableValues());
        }
        return openInspected(pathExists(file_) ? inspectExisting() : Inspection{});
    }

  private:
    Inspection inspectExisting() {
        Inspection result = inspectReadOnly(file_);
        if (result.verdict == Inspection::Verdict::Unreadable) {
            result = inspectFile(file_.string(), SQLITE_OPEN_READWRITE);
        }
        if (result.verdict == Inspection::Verdict::Good && headerForbidsWrites(file_)) {
            return failed(Inspection::Verdict::Damaged,
                          "its header lets SQLite read it but never write to it");
        }
        return result;
    }

    std::unique_ptr<PreferenceBackend> openInspected(Inspection inspection) {
        switch (inspection.verdict) {
            case Inspection::Verdict::Damaged:
                return startAfterMovingAside(inspection.reason);
            case Inspection::Verdict::Newer:
                return startAfterKeepingNewer(inspection.version);
            case Inspection::Verdict::Unreadable:
                return openFailed(inspection.reason, std::move(inspection.values));
            case Inspection::Verdict::Good:
                break;
        }
        return openFresh(std::move(inspection));
    }

    std::unique_ptr<PreferenceBackend> openFresh(Inspection inspection) {
        return openSaveWriter(file_, inspection.version, std::move(inspection.values));
    }

    std::unique_ptr<PreferenceBackend> startAfterMovingAside(const std::string& reason) {
        std::string error;
        const auto moved = moveAside(file_, "damaged", error);
        if (!moved) {
            say("save: " + file_.string() + " is damaged (" + reason +
                ") and could not be moved aside (" + error +
                "); progress is kept in memory only this run");
            return memoryBackend({});
        }
        say("save: " + file_.string() + " is damaged (" + reason + "); moved aside to " +
            moved->string() + "; starting with an empty save");
        return openFresh({});
    }

    std::unique_ptr<PreferenceBackend> startAfterKeepingNewer(int version) {
        std::string error;
        const auto moved = moveAside(file_, "newer-version", error);
        const std::string what = "save: " + file_.string() +
                                 " belongs to a newer version of the game (save format " +
                                 std::to_string(version) + ", this game reads up to " +
                                 std::to_string(kSaveFormatVersion) + ")";
        if (!moved) {
            say(what + "; it could not be moved aside (" + error +
                ") and is left unchanged; progress is kept in memory only this run");
            return memoryBackend({});
        }
        say(what + "; kept unchanged as " + moved->string() + "; starting with an empty save");
        return openFresh({});
    }

    std::unique_ptr<PreferenceBackend> openFailed(const std::string& reason, Values values) {
        say("save: warning: cannot open " + file_.string() + " (" + reason +
            "); progress is kept in memory only this run");
        return memoryBackend(std::move(values));
    }

    std::unique_ptr<PreferenceBackend> memoryOnly(const std::string& reason, Values values) {
        say("save: warning: cannot write the save folder " + directory_.string() + " (" + reason +
            "); progress is kept in memory only this run");
        return memoryBackend(std::move(values));
    }

    // What a save the game cannot write still holds, so this run starts from it.
    Values readableValues() const {
        if (!pathExists(file_)) {
            return {};
        }
        Inspection found = inspectReadOnly(file_);
        return found.verdict == Inspection::Verdict::Good ? std::move(found.values) : Values{};
    }

    std::unique_ptr<PreferenceBackend> memoryBackend(Values values) const {
        return makeMemoryBackend(std::move(values), "memory only (" + file_.string() + ")");
    }

    void say(const std::string& line) const {
        if (log_) {
            log_(line);
        }
    }

    fs::path directory_;
    fs::path file_;
    const LogFn& log_;
};

}  // namespace

std::unique_ptr<PreferenceBackend> openSqliteBackend(const std::filesystem::path& directory,
                                                     const LogFn& log) {
    try {
        return SaveOpener(directory, log).open();
    } catch (const std::exception& error) {
        if (log) {
            log(std::string("save: warning: cannot open the save (") + error.what() +
                "); progress is kept in memory only this run");
        }
        return makeMemoryBackend();
    }
}

}  // namespace cs
