#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cs {

// One stored value: a signed 32-bit integer, a 32-bit float or a text.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

using LogFn = std::function<void(std::string line)>;

using PreferenceEntries = std::vector<std::pair<std::string, PreferenceValue>>;

// Where the preference store keeps its values. A write is durable when it returns true.
class PreferenceBackend {
  public:
    virtual ~PreferenceBackend() = default;
    // Every stored key, read once when the store opens.
    virtual std::map<std::string, PreferenceValue> loadAll() = 0;
    // Commits one key before returning; false when the medium refused the write.
    virtual bool write(const std::string& key, const PreferenceValue& value) = 0;
    // Commits every entry together before returning, or none of them; false when refused. This
    // fallback writes them one by one, for media that cannot hold back a commit.
    virtual bool writeMany(const PreferenceEntries& entries);
    // A short description for diagnostics ("memory", the file path).
    virtual std::string describe() const = 0;
    // Why the last write was refused ("database or disk is full"); empty when it does not know.
    virtual std::string lastError() const { return {}; }
};

std::unique_ptr<PreferenceBackend> makeMemoryBackend();
// A memory backend that starts with `initial` and describes itself as `description`.
std::unique_ptr<PreferenceBackend> makeMemoryBackend(std::map<std::string, PreferenceValue> initial,
                                                     std::string description);

// The save file's name inside the save folder, and the format version it is written in.
inline constexpr std::string_view kSaveFileName = "progress.db";
inline constexpr int kSaveFormatVersion = 1;

// The save file in `directory` (created when missing). A file that is damaged or belongs to a
// newer format version is moved aside whole (moveSaveAside), one line is logged, and the store
// starts empty; a key whose value does not fit its type is logged and reads as its type's zero,
// the rest kept. A folder or file that cannot be written gives a memory backend (one warning
// line; the save found there, if readable, is its starting content): progress then lasts for
// this run only. Never throws.
std::unique_ptr<PreferenceBackend> openSqliteBackend(const std::filesystem::path& directory,
                                                     const LogFn& log);

// $XDG_DATA_HOME/carstunts, else ~/.local/share/carstunts, else ./carstunts-save.
std::filesystem::path defaultSaveDirectory();

// The engine's persistent preference store: typed values under case-sensitive keys, read from a
// cache filled at open, every write committed by the backend before the call returns, except
// inside a Batch. A write the backend refuses stays in memory and is committed, together with
// every other refused one and in their order, with the next write that the backend accepts.
class PreferenceStore {
  public:
    enum class WriteOutcome { Committed, Refused };
    // Hears every write once the backend has answered. A refused write is heard again, with the
    // key's latest value, when it commits.
    using WriteObserver =
        std::function<void(const std::string& key, const PreferenceValue&, WriteOutcome)>;

    // Writes made while one lives are read back at once but reach the backend together, in one
    // commit, when the outermost batch ends; the observer then hears them in write order. A
    // batch made inside another joins it.
    class Batch {
      public:
        explicit Batch(PreferenceStore& store) : store_(store) { store_.beginBatch(); }
        ~Batch() { store_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        PreferenceStore& store_;
    };

    PreferenceStore(std::unique_ptr<PreferenceBackend> backend, LogFn log);

    // An integer read of a float returns it rounded up to a whole number (0.0 reads 0, 0.3 and
    // 1.0 read 1); an absent key reads 0. A text read as a number, or a number read as a text,
    // reads as the type's zero, and is logged the first time for each key.
    std::int32_t getInt(const std::string& key) const;
    // An integer reads as its float value; a text or an absent key reads 0.0.
    float getFloat(const std::string& key) const;
    // Only a text reads as itself; anything else reads as the empty text.
    std::string getString(const std::string& key) const;
    bool has(const std::string& key) const;

    void setInt(const std::string& key, std::int32_t value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    const std::map<std::string, PreferenceValue>& all() const { return cache_; }
    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }
    // False once the backend refused a write; values then live in memory until writes succeed.
    bool durable() const { return durable_; }
    // Tries once more to commit the refused writes; true when none is left.
    bool flush();
    // Keys whose latest value the backend has not accepted.
    std::size_t unsavedCount() const { return unsaved_.size(); }
    const PreferenceBackend& backend() const { return *backend_; }

  private:
    friend class Batch;
    void beginBatch() { ++batchDepth_; }
    void endBatch();
    void set(const std::string& key, PreferenceValue value);
    // Commits `writes` with every refused write before them, and tells the observer.
    void commit(const PreferenceEntries& writes);
    void markUnsaved(const std::string& key);
    // Writes every key in unsaved_ in one commit; true when it was accepted.
    bool persistUnsaved();
    void noteDurability(bool nowDurable);
    void noteWrongType(const std::string& key, const char* holds, const char* readAs) const;

    std::unique_ptr<PreferenceBackend> backend_;
    LogFn log_;
    std::map<std::string, PreferenceValue> cache_;
    WriteObserver observer_;
    // Keys whose latest value the backend has not accepted yet, in the order of their latest
    // write; retried together with every write.
    std::vector<std::string> unsaved_;
    bool durable_ = true;
    int batchDepth_ = 0;
    // The open batch's writes in order, each with the value it wrote, for the observer.
    PreferenceEntries batchWrites_;
    // Keys already logged as read with the wrong type: a read does not change what is stored,
    // only what has been said about it.
    mutable std::set<std::string> wrongTypeReported_;
};

// "int 12", "float 0.5", "string #FF0000": the form used by `save show` and the transcript.
std::string describeValue(const PreferenceValue& value);

}  // namespace cs
