#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/PreferenceStore.h"

// The save is one SQLite file in WAL mode with synchronous=NORMAL: a commit is in the OS page
// cache when write() returns, so killing the game never loses it (only a power cut can), and
// every write stays one small append instead of a rewrite of the whole save.

namespace cs {

namespace fs = std::filesystem;

namespace {

enum Kind : int { kIntKind = 0, kFloatKind = 1, kTextKind = 2 };

constexpr int kBusyTimeoutMs = 2000;
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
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
    return failed(verdict, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

Statement prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

// Runs a statement that yields at most one row; `text` receives its first column.
int queryOne(sqlite3* db, const char* sql, std::string* text = nullptr) {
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
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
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

Inspection readRows(sqlite3* db, Inspection result) {
    int code = SQLITE_OK;
    Statement rows = prepare(db, "SELECT key, kind, value FROM prefs", code);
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
    if ((code = queryOne(db, "PRAGMA quick_check", &text)) != SQLITE_OK) {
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
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return inspect(db.get());
}

bool pathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

fs::path withSuffix(const fs::path& path, const char* suffix) {
    return fs::path(path.string() + suffix);
}

// Reads the save without writing anything next to it.
Inspection inspectReadOnly(const fs::path& file) {
    Inspection result = inspectFile(file.string(), SQLITE_OPEN_READONLY);
    if (result.verdict == Inspection::Verdict::Unreadable &&
        !pathExists(withSuffix(file, "-wal"))) {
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

class SqliteBackend final : public PreferenceBackend {
  public:
    SqliteBackend(Connection db, Statement upsert, Values values, fs::path file)
        : db_(std::move(db)),
          upsert_(std::move(upsert)),
          values_(std::move(values)),
          file_(std::move(file)) {}

    Values loadAll() override { return values_; }

    bool write(const std::string& key, const PreferenceValue& value) override {
        sqlite3_stmt* statement = upsert_.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        bindValue(statement, value);
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code == SQLITE_DONE;
    }

    std::string describe() const override { return file_.string(); }

  private:
    static void bindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(statement, 2, kIntKind);
            sqlite3_bind_int(statement, 3, *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            sqlite3_bind_int(statement, 2, kFloatKind);
            sqlite3_bind_double(statement, 3, static_cast<double>(*real));
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_int(statement, 2, kTextKind);
            sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        }
    }

    Connection db_;  // declared first: the statement is finalized before the connection closes
    Statement upsert_;
    Values values_;
    fs::path file_;
};

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"
    " WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Opens the save for writing; `error` names the problem when it returns null.
std::unique_ptr<PreferenceBackend> openForWriting(const fs::path& file, Inspection inspection,
                                                  std::string& error) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                               nullptr);
    Connection db(raw);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        code = queryOne(db.get(), "PRAGMA journal_mode = WAL");
    }
    if (code == SQLITE_OK) {
        code = queryOne(db.get(), "PRAGMA synchronous = NORMAL");
    }
    if (code == SQLITE_OK && inspection.version == 0) {
        code = sqlite3_exec(db.get(), kCreateSchema, nullptr, nullptr, nullptr);
    }
    Statement upsert;
    if (code == SQLITE_OK) {
        upsert = prepare(db.get(), kUpsert, code);
    }
    if (code != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
        return nullptr;
    }
    return std::make_unique<SqliteBackend>(std::move(db), std::move(upsert),
                                           std::move(inspection.values), file);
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
        Values values = inspection.values;
        std::string error;
        auto backend = openForWriting(file_, std::move(inspection), error);
        return backend ? std::move(backend) : openFailed(error, std::move(values));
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
