// Single-key writes per second, at two durabilities. Without an fsync per write a write survives
// a crash or a kill of the game, not a power cut: the game's save as it ships (SQLite in WAL mode,
// synchronous=NORMAL, one small commit per write) against a save that rewrites the whole file to a
// new one and renames it over the old. With an fsync per write it survives a power cut as well:
// SQLite with synchronous=FULL (the save's own schema and statement on a connection of its own)
// against the rewrite with an fsync of the file and of its folder. The same statement with
// synchronous=NORMAL shows that connection costs what the game's save does.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 300;

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("UpgradeKey" + std::to_string(i));
    }
    return keys;
}

bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Keeps every value in memory and writes all of them to a new file, renamed over the old one.
class RewriteFileStore {
  public:
    RewriteFileStore(const fs::path& dir, bool sync)
        : dir_(dir), file_(dir / "progress.txt"), temp_(dir / "progress.txt.tmp"), sync_(sync) {}

    bool setInt(const std::string& key, std::int32_t value) {
        values_[key] = value;
        return save();
    }

  private:
    bool save() {
        text_.clear();
        for (const auto& [key, value] : values_) {
            text_ += key;
            text_ += " int ";
            text_ += std::to_string(value);
            text_ += '\n';
        }
        const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            return false;
        }
        bool ok = ::write(fd, text_.data(), text_.size()) == static_cast<ssize_t>(text_.size());
        ok = ok && (!sync_ || ::fsync(fd) == 0);
        ok = ::close(fd) == 0 && ok;
        std::error_code error;
        fs::rename(temp_, file_, error);
        // The rename itself lasts through a power cut only once the folder is on the disk.
        return ok && !error && (!sync_ || syncFolder(dir_));
    }

    fs::path dir_;
    fs::path file_;
    fs::path temp_;
    bool sync_;
    std::map<std::string, std::int32_t> values_;
    std::string text_;
};

// The save's table and upsert on a connection of its own, at the synchronous level given.
class SqliteConnection {
  public:
    SqliteConnection(const fs::path& file, const char* synchronous) {
        ok_ = sqlite3_open(file.c_str(), &db_) == SQLITE_OK && exec("PRAGMA journal_mode = WAL") &&
              exec(synchronous) && exec("PRAGMA wal_autocheckpoint = 64") &&
              exec(
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"
                  " WITHOUT ROWID") &&
              sqlite3_prepare_v2(db_,
                                 "INSERT INTO prefs(key, kind, value) VALUES(?1, 0, ?2)"
                                 " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind,"
                                 " value = excluded.value",
                                 -1, &upsert_, nullptr) == SQLITE_OK;
    }
    ~SqliteConnection() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool setInt(const std::string& key, std::int32_t value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, value);
        const bool done = ok_ && sqlite3_step(upsert_) == SQLITE_DONE;
        sqlite3_reset(upsert_);
        return done;
    }

  private:
    bool exec(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool ok_ = false;
};

// Fills every key once, then rewrites them in turn for as long as the benchmark runs.
template <class Store>
void writeKeys(benchmark::State& state, Store& store) {
    const auto keys = makeKeys();
    bool ok = true;
    for (int i = 0; i < kKeys; ++i) {
        ok = store.setInt(keys[static_cast<std::size_t>(i)], i) && ok;
    }
    std::int32_t value = 0;
    for (auto _ : state) {
        ok = store.setInt(keys[static_cast<std::size_t>(value % kKeys)], value) && ok;
        ++value;
    }
    if (!ok) {
        state.SkipWithError("a write failed");
    }
    state.SetItemsProcessed(state.iterations());
}

// The game's own save; it tells of a refused write by no longer being durable.
struct GameSave {
    cs::PreferenceStore store;
    bool setInt(const std::string& key, std::int32_t value) {
        store.setInt(key, value);
        return store.durable();
    }
};

void BM_SqliteStoreWrite(benchmark::State& state) {
    cs::test::TempFolder folder("carstunts-bench");
    GameSave save{cs::PreferenceStore(cs::openSqliteBackend(folder.path(), {}), {})};
    writeKeys(state, save);
}

void BM_SqliteWrite(benchmark::State& state, const char* synchronous) {
    cs::test::TempFolder folder("carstunts-bench");
    SqliteConnection connection(folder.path() / "progress.db", synchronous);
    writeKeys(state, connection);
}

void BM_RewriteWholeFile(benchmark::State& state, bool sync) {
    cs::test::TempFolder folder("carstunts-bench");
    RewriteFileStore store(folder.path(), sync);
    writeKeys(state, store);
}

BENCHMARK(BM_SqliteStoreWrite)->UseRealTime();
BENCHMARK_CAPTURE(BM_RewriteWholeFile, rename_no_fsync, false)->UseRealTime();
BENCHMARK_CAPTURE(BM_SqliteWrite, synchronous_normal, "PRAGMA synchronous = NORMAL")->UseRealTime();
BENCHMARK_CAPTURE(BM_SqliteWrite, synchronous_full, "PRAGMA synchronous = FULL")->UseRealTime();
BENCHMARK_CAPTURE(BM_RewriteWholeFile, rename_fsync, true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
