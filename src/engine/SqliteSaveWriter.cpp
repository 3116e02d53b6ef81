#include "engine/SqliteSaveWriter.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "engine/SqliteHandles.h"

// The save is one SQLite file in WAL mode with synchronous=NORMAL: a commit is in the OS page
// cache when write() returns, so killing the game never loses it (only a power cut can), and
// every write stays one small append instead of a rewrite of the whole save.

namespace cs {

namespace {

namespace fs = std::filesystem;
using sqlite::Connection;
using sqlite::kFloatKind;
using sqlite::kIntKind;
using sqlite::kTextKind;
using sqlite::Statement;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"
    " WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// The save is a few pages; a log of a thousand pages (SQLite's default) would take megabytes of a
// nearly full disk, and once new pages wait in it the file cannot grow to take them back.
constexpr const char* kCheckpointEvery = "PRAGMA wal_autocheckpoint = 64";

struct OpenSave {
    Connection db;  // first: the statement is finalized before the connection closes
    Statement upsert;
};

// Opens the file for writing; `error` names the problem when it returns nothing.
std::optional<OpenSave> connect(const fs::path& file, int version, std::string& error) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                               nullptr);
    OpenSave save{Connection(raw), nullptr};
    sqlite3* db = save.db.get();
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db, sqlite::kBusyTimeoutMs);
        code = sqlite::queryOne(db, "PRAGMA journal_mode = WAL");
    }
    if (code == SQLITE_OK) {
        code = sqlite::queryOne(db, "PRAGMA synchronous = NORMAL");
    }
    if (code == SQLITE_OK) {
        code = sqlite::queryOne(db, kCheckpointEvery);
    }
    if (code == SQLITE_OK && version == 0) {
        code = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) {
        save.upsert = sqlite::prepare(db, kUpsert, code);
    }
    if (code != SQLITE_OK) {
        error = "cannot open it: " + sqlite::describeFailure(db, code);
        return std::nullopt;
    }
    return save;
}

void bindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, kIntKind);
        sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, 2, kFloatKind);
        sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(statement, 2, kTextKind);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

class SqliteSaveWriter final : public PreferenceBackend {
  public:
    SqliteSaveWriter(fs::path file, int version, std::map<std::string, PreferenceValue> values)
        : file_(std::move(file)), version_(version), values_(std::move(values)) {
        reconnect();
    }

    std::map<std::string, PreferenceValue> loadAll() override { return values_; }

    bool write(const std::string& key, const PreferenceValue& value) override {
        return commit([&] { return upsert(key, value); });
    }

    bool writeMany(const PreferenceEntries& entries) override {
        return commit([&] { return upsertTogether(entries); });
    }

    std::string describe() const override { return file_.string(); }
    std::string lastError() const override { return lastError_; }

  private:
    bool reconnect() {
        save_ = connect(file_, version_, lastError_);
        if (save_) {
            version_ = kSaveFormatVersion;
        }
        return save_.has_value();
    }

    // Runs `attempt` (SQLITE_DONE when it wrote); on a full disk it makes room and tries again,
    // once a full spell.
    template <typename Attempt>
    bool commit(const Attempt& attempt) {
        if (!save_ && !reconnect()) {
            return false;
        }
        int code = attempt();
        if (code != SQLITE_DONE && sqlite::isDiskFull(save_->db.get(), code) && !roomTried_) {
            roomTried_ = true;
            if (makeRoom()) {
                code = attempt();
            }
        }
        if (code != SQLITE_DONE) {
            return false;
        }
        roomTried_ = false;
        return true;
    }

    // All the entries in one transaction, rolled back when any of them fails.
    int upsertTogether(const PreferenceEntries& entries) {
        sqlite3* db = save_->db.get();
        int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            lastError_ = sqlite::describeFailure(db, code);
            return code;
        }
        code = SQLITE_DONE;
        for (auto entry = entries.begin(); entry != entries.end() && code == SQLITE_DONE; ++entry) {
            code = upsert(entry->first, entry->second);
        }
        if (code == SQLITE_DONE) {
            code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            if (code == SQLITE_OK) {
                return SQLITE_DONE;
            }
            lastError_ = sqlite::describeFailure(db, code);
        }
        // Judged before the rollback, which may clear the system's reason.
        const bool full = sqlite::isDiskFull(db, code);
        if (sqlite3_get_autocommit(db) == 0) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return full ? SQLITE_FULL : code;
    }

    int upsert(const std::string& key, const PreferenceValue& value) {
        sqlite3_stmt* statement = save_->upsert.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        bindValue(statement, value);
        const int code = sqlite3_step(statement);
        if (code != SQLITE_DONE) {
            lastError_ = sqlite::describeFailure(save_->db.get(), code);
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code;
    }

    // Copies the log into the file and empties it, giving its room back: on a full disk the log
    // can hold most of the save's space while the file itself needs none. Tried once a full spell.
    bool makeRoom() {
        sqlite3* db = save_->db.get();
        sqlite3_busy_timeout(db, 0);
        const int code =
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(db, sqlite::kBusyTimeoutMs);
        return code == SQLITE_OK;
    }

    fs::path file_;
    int version_;
    std::map<std::string, PreferenceValue> values_;
    std::optional<OpenSave> save_;
    std::string lastError_;
    bool roomTried_ = false;
};

}  // namespace

std::unique_ptr<PreferenceBackend> openSaveWriter(const fs::path& file, int version,
                                                  std::map<std::string, PreferenceValue> values) {
    return std::make_unique<SqliteSaveWriter>(file, version, std::move(values));
}

}  // namespace cs
