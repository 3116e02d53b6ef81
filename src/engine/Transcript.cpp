/*
 * Keeps a run's events in memory and, while an echo stream is set, prints each one as it is
 * recorded. Live echo and the replay in echoFromStart() both build their lines with format(), so
 * they look the same.
 */
#include "engine/Transcript.h"

#include <cstdio>
#include <ostream>

#include "engine/TextEscape.h"

namespace cs {

std::string_view transcriptKindName(TranscriptKind kind) {
    switch (kind) {
        case TranscriptKind::Scene:
            return "scene";
        case TranscriptKind::Log:
            return "log";
        case TranscriptKind::Store:
            return "store";
        case TranscriptKind::StoreRefused:
            return "store-refused";
        case TranscriptKind::Call:
            return "call";
        case TranscriptKind::Script:
            return "script";
    }
    return "?";
}

void Transcript::record(TranscriptKind kind, std::string text) {
    // Without a clock the entry is stamped 0.
    TranscriptEntry entry{clock_ ? clock_() : 0.0, kind, std::move(text)};
    if (echo_ != nullptr) {
        *echo_ << format(entry) << '\n';
        // A save line comes after its commit; a reader of the echo may take it as done at once.
        if (kind == TranscriptKind::Store || kind == TranscriptKind::StoreRefused) {
            echo_->flush();
        }
    }
    // At 16384 entries the oldest half is erased before the new one is added. The size thus stays
    // within the capacity reserved by the constructor, and the cost of shifting entries falls due
    // only once in 8192 records.
    if (entries_.size() >= 2 * kKeptEntries) {
        entries_.erase(entries_.begin(), entries_.end() - kKeptEntries);
    }
    entries_.push_back(std::move(entry));
}

void Transcript::flushEcho() {
    if (echo_ != nullptr) {
        echo_->flush();
    }
}

void Transcript::echoFromStart(std::ostream& out) {
    for (const TranscriptEntry& entry : entries_) {
        out << format(entry) << '\n';
    }
    out.flush();
    // Only the address is kept, so the stream must live for as long as it is the echo.
    echo_ = &out;
}

bool Transcript::containsSinceMark(TranscriptKind kind, std::string_view text) const {
    for (const TranscriptEntry& entry : entries_) {
        if (entry.kind == kind && entry.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Transcript::format(const TranscriptEntry& entry) {
    char stamp[32];
    // Three decimals, so 1.5 seconds is printed as `1.500`.
    std::snprintf(stamp, sizeof stamp, "%.3f ", entry.time);
    std::string line = stamp;
    line += transcriptKindName(entry.kind);
    line += ' ';
    line += escapeControls(entry.text);
    return line;
}

}  // namespace cs
