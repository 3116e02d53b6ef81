// Single-key writes per second: the SQLite save (one small commit per write) against a save
// that rewrites the whole file on every write, the simple alternative it replaces.

#include <benchmark/benchmark.h>
#include <fcntl.h>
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

// Keeps every value in memory and writes all of them to a new file, renamed over the old one.
class RewriteFileStore {
  public:
    RewriteFileStore(const fs::path& dir, bool sync)
        : file_(dir / "progress.txt"), temp_(dir / "progress.txt.tmp"), sync_(sync) {}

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
        return ok && !error;
    }

    fs::path file_;
    fs::path temp_;
    bool sync_;
    std::map<std::string, std::int32_t> values_;
    std::string text_;
};

void BM_SqliteStoreWrite(benchmark::State& state) {
    cs::test::TempFolder folder("carstunts-bench");
    cs::PreferenceStore store(cs::openSqliteBackend(folder.path(), {}), {});
    const auto keys = makeKeys();
    for (int i = 0; i < kKeys; ++i) {
        store.setInt(keys[static_cast<std::size_t>(i)], i);
    }
    std::int32_t value = 0;
    for (auto _ : state) {
        store.setInt(keys[static_cast<std::size_t>(value % kKeys)], value);
        ++value;
    }
    if (!store.durable()) {
        state.SkipWithError("the save refused a write");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RewriteWholeFile(benchmark::State& state, bool sync) {
    cs::test::TempFolder folder("carstunts-bench");
    RewriteFileStore store(folder.path(), sync);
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
        state.SkipWithError("a file write failed");
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_SqliteStoreWrite)->UseRealTime();
BENCHMARK_CAPTURE(BM_RewriteWholeFile, rename_no_fsync, false)->UseRealTime();
BENCHMARK_CAPTURE(BM_RewriteWholeFile, rename_fsync, true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
