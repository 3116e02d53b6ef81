/*
 * Holds typed preferences in a cache that answers every read, and passes writes on to a backend. A
 * set changes the cache first, then commits at once or, inside a batch, when the outermost batch
 * ends. Keys the backend has not accepted wait in unsaved_, and each commit sends all of them with
 * their current cached values. After the backend answers, the log hears of a change between
 * working and refused writes, and then the observer hears the outcome. The file also supplies the
 * in-memory backend and picks the default save folder.
 */
#include "engine/PreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

namespace cs {

namespace {

// Accepts every write, but its values last only as long as the object does.
class MemoryBackend final : public PreferenceBackend {
  public:
    MemoryBackend(std::map<std::string, PreferenceValue> initial, std::string description)
        : values_(std::move(initial)), description_(std::move(description)) {}

    std::map<std::string, PreferenceValue> loadAll() override { return values_; }
    bool write(const std::string& key, const PreferenceValue& value) override {
        values_[key] = value;
        return true;
    }
    bool writeMany(const PreferenceEntries& entries) override {
        for (const auto& [key, value] : entries) {
            values_[key] = value;
        }
        return true;
    }
    std::string describe() const override { return description_; }

  private:
    std::map<std::string, PreferenceValue> values_;
    std::string description_;
};

// Rounds up to a whole number; out-of-range values clamp to the int32 range and NaN reads 0.
std::int32_t ceilToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Casting a float outside the int32 range is undefined, so the limits are tested first, in
    // double, which holds both exactly. 0.3 gives 1, -1.5 gives -1 and 3e9 gives 2147483647.
    const double up = std::ceil(static_cast<double>(value));
    if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (up <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(up);
}

std::string shortestFloatText(float value) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float. It
    // adds no terminator, so the string is built from the end pointer.
    const auto result = std::to_chars(text, text + sizeof text, value);
    if (result.ec != std::errc{}) {
        return "?";
    }
    return std::string(text, result.ptr);
}

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

}  // namespace

// Stops at the first refusal and leaves the entries before it written. The store then keeps every
// key unsaved and sends them all again, so writing a key twice must do no harm.
bool PreferenceBackend::writeMany(const PreferenceEntries& entries) {
    for (const auto& [key, value] : entries) {
        if (!write(key, value)) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<PreferenceBackend> makeMemoryBackend() {
    return makeMemoryBackend({}, "memory");
}

std::unique_ptr<PreferenceBackend> makeMemoryBackend(std::map<std::string, PreferenceValue> initial,
                                                     std::string description) {
    return std::make_unique<MemoryBackend>(std::move(initial), std::move(description));
}

std::filesystem::path defaultSaveDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value is passed over in favour of HOME.
    if (isAbsolute(dataHome)) {
        return std::filesystem::path(dataHome) / "carstunts";
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the path would be relative to the working
    // directory.
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "carstunts";
    }
    return std::filesystem::path(".") / "carstunts-save";
}

std::string describeValue(const PreferenceValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return "int " + std::to_string(*number);
    }
    if (const auto* real = std::get_if<float>(&value)) {
        return "float " + shortestFloatText(*real);
    }
    // Only the text is left here; a type added to PreferenceValue without a branch above would
    // make std::get throw.
    return "string " + std::get<std::string>(value);
}

// A null backend is replaced by a memory one, so backend_ can be used without a check everywhere
// else.
PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceBackend> backend, LogFn log)
    : backend_(backend ? std::move(backend) : makeMemoryBackend()), log_(std::move(log)) {
    cache_ = backend_->loadAll();
}

std::int32_t PreferenceStore::getInt(const std::string& key) const {
    // find() rather than [], so that reading an absent key doesn't create it.
    const auto found = cache_.find(key);
    if (found == cache_.end()) {
        return 0;
    }
    if (const auto* number = std::get_if<std::int32_t>(&found->second)) {
        return *number;
    }
    if (const auto* real = std::get_if<float>(&found->second)) {
        return ceilToInt(*real);
    }
    noteWrongType(key, "a text", "an integer");
    return 0;
}

float PreferenceStore::getFloat(const std::string& key) const {
    const auto found = cache_.find(key);
    if (found == cache_.end()) {
        return 0.0f;
    }
    if (const auto* real = std::get_if<float>(&found->second)) {
        return *real;
    }
    if (const auto* number = std::get_if<std::int32_t>(&found->second)) {
        // Whole numbers beyond 16777216 may lose their last digits: 16777217 reads as 16777216.
        return static_cast<float>(*number);
    }
    noteWrongType(key, "a text", "a float");
    return 0.0f;
}

std::string PreferenceStore::getString(const std::string& key) const {
    const auto found = cache_.find(key);
    if (found == cache_.end()) {
        return {};
    }
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        return *text;
    }
    noteWrongType(key, "a number", "a text");
    return {};
}

bool PreferenceStore::has(const std::string& key) const {
    return cache_.count(key) != 0;
}

void PreferenceStore::setInt(const std::string& key, std::int32_t value) {
    set(key, value);
}

void PreferenceStore::setFloat(const std::string& key, float value) {
    set(key, value);
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void PreferenceStore::set(const std::string& key, PreferenceValue value) {
    cache_[key] = std::move(value);
    if (batchDepth_ > 0) {
        // A copy of the value as written, since a later write in the batch may replace the cached
        // one. Setting a key to 1 and then 2 lets the observer hear both, while the backend gets
        // only 2.
        batchWrites_.emplace_back(key, cache_[key]);
        return;
    }
    commit({{key, cache_[key]}});
}

void PreferenceStore::endBatch() {
    // The order of the tests matters: a depth of 0 is not decremented further, an inner batch only
    // counts down, and the outermost goes on if anything was written.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || batchWrites_.empty()) {
        return;
    }
    // Empties the list before the commit, so an observer that opens a new batch starts with a
    // clean one.
    commit(std::exchange(batchWrites_, {}));
}

void PreferenceStore::commit(const PreferenceEntries& writes) {
    // Keys refused earlier that this call doesn't write itself. They must be gathered before
    // markUnsaved adds the new ones and persistUnsaved clears the list. With a and b unsaved and
    // writes to b and c, this holds a; the backend gets a, b and c, and on success the observer
    // hears a first, then b and c.
    std::vector<std::string> retried;
    for (const std::string& key : unsaved_) {
        const auto written = std::find_if(writes.begin(), writes.end(),
                                          [&key](const auto& write) { return write.first == key; });
        if (written == writes.end()) {
            retried.push_back(key);
        }
    }
    for (const auto& write : writes) {
        markUnsaved(write.first);
    }
    const bool committed = persistUnsaved();
    // Comes before the observer calls, so durable() already gives the new state when they run.
    noteDurability(committed);
    if (!observer_) {
        return;
    }
    // On a refusal the retried keys stay silent, as their own refusal was already reported.
    if (committed) {
        for (const std::string& key : retried) {
            observer_(key, cache_[key], WriteOutcome::Committed);
        }
    }
    for (const auto& [key, value] : writes) {
        observer_(key, value, committed ? WriteOutcome::Committed : WriteOutcome::Refused);
    }
}

// Commits an empty list of writes, which still sends everything in unsaved_. Writes held by an
// open batch are not in that list and don't affect the result.
bool PreferenceStore::flush() {
    if (unsaved_.empty()) {
        return true;
    }
    commit({});
    return unsaved_.empty();
}

void PreferenceStore::markUnsaved(const std::string& key) {
    // Removing the key first keeps it in the list once, at the place of its latest write: with a
    // and b waiting, a new write of a gives b, a.
    std::erase(unsaved_, key);
    unsaved_.push_back(key);
}

bool PreferenceStore::persistUnsaved() {
    bool accepted = false;
    // The callers see to it that at least one key is waiting. Several go through writeMany, so a
    // backend that can commit them together does so.
    if (unsaved_.size() == 1) {
        accepted = backend_->write(unsaved_.front(), cache_[unsaved_.front()]);
    } else {
        PreferenceEntries entries;
        entries.reserve(unsaved_.size());
        for (const std::string& key : unsaved_) {
            entries.emplace_back(key, cache_[key]);
        }
        accepted = backend_->writeMany(entries);
    }
    // A refusal keeps the whole list, even if the backend took part of it.
    if (accepted) {
        unsaved_.clear();
    }
    return accepted;
}

void PreferenceStore::noteWrongType(const std::string& key, const char* holds,
                                    const char* readAs) const {
    // insert() reports true only for a new key, which limits the log to one line per key. Without
    // a log the key isn't marked as reported.
    if (log_ && wrongTypeReported_.insert(key).second) {
        log_("save: key \"" + key + "\" holds " + holds + " but is read as " + readAs +
             "; it reads as that type's zero");
    }
}

void PreferenceStore::noteDurability(bool nowDurable) {
    // Only a change is logged: ten refusals in a row give one warning, and the first success after
    // them gives one line. durable_ starts true, so a store whose writes all succeed logs nothing
    // here.
    if (nowDurable == durable_) {
        return;
    }
    durable_ = nowDurable;
    if (!log_) {
        return;
    }
    if (nowDurable) {
        log_("save: writes to " + backend_->describe() + " resumed; all progress is saved again");
    } else {
        const std::string reason = backend_->lastError();
        log_("save: warning: " + backend_->describe() + " refused a write" +
             (reason.empty() ? "" : " (" + reason + ")") +
             "; progress is kept in memory and saved when writing works again");
    }
}

}  // namespace cs
