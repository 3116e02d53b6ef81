#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace cs {

// What the run did, one event a line: the record that headless runs print and scripts check.
// StoreRefused: a save write the medium refused; it is kept in memory and, once it commits,
// follows as a Store line.
enum class TranscriptKind { Scene, Log, Store, StoreRefused, Call, Script };

struct TranscriptEntry {
    double time = 0.0;  // real (unscaled) seconds since the run started
    TranscriptKind kind = TranscriptKind::Log;
    std::string text;
};

std::string_view transcriptKindName(TranscriptKind kind);

class Transcript {
  public:
    using Clock = std::function<double()>;

    // Room for every entry kept, taken once, so that recording an event takes no memory.
    Transcript() { entries_.reserve(2 * kKeptEntries); }

    void setClock(Clock clock) { clock_ = std::move(clock); }
    // Every entry is also printed here as it happens; nullptr prints nothing.
    void setEcho(std::ostream* out) { echo_ = out; }
    // Prints the entries kept so far there, then echoes every later one: the same lines as an
    // echo set from the start, for a run made before its output was wanted.
    void echoFromStart(std::ostream& out);
    // What was echoed reaches its reader now (before the game waits on something long).
    void flushEcho();

    void record(TranscriptKind kind, std::string text);
    void log(std::string text) { record(TranscriptKind::Log, std::move(text)); }
    void call(std::string text) { record(TranscriptKind::Call, std::move(text)); }

    // Entries since the last mark (or since the start); older ones are dropped. A long run
    // without marks keeps only its latest kKeptEntries to 2 * kKeptEntries entries.
    static constexpr std::size_t kKeptEntries = 8192;
    const std::vector<TranscriptEntry>& entries() const { return entries_; }
    void mark() { entries_.clear(); }
    bool containsSinceMark(TranscriptKind kind, std::string_view text) const;

    // "TIME KIND TEXT", the text's control characters escaped (escapeControls): one entry is
    // one line, whatever its text holds.
    static std::string format(const TranscriptEntry& entry);

  private:
    Clock clock_;
    std::ostream* echo_ = nullptr;
    std::vector<TranscriptEntry> entries_;
};

}  // namespace cs
