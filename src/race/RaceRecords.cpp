/*
 * Keeps each level's best finished run on disk as a replay, an optional ghost and an entry in one
 * JSON list. The constructor settles the folder once from the engine's global; without a folder,
 * reading gives an empty book and offering keeps nothing. No book is cached: an offer reads the
 * list again, lets the book judge the run, and on success writes the whole list back.
 */
#include "race/RaceRecords.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Engine.h"
#include "engine/TextEscape.h"
#include "platform/AtomicFile.h"

namespace cs {

namespace {

constexpr const char* kBookFile = "records.json";

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

RaceRecords::RaceRecords(Engine& engine) : engine_(engine) {
    if (const auto& saves = engine.global<RaceRecordsFolder>().folder) {
        folder_ = *saves / "records";
    }
}

RecordBook RaceRecords::read() const {
    if (!folder_) {
        return {};
    }
    const std::filesystem::path file = *folder_ / kBookFile;
    std::error_code error;
    // With an error code passed, a file whose state cannot be queried counts as absent instead of
    // throwing.
    if (!std::filesystem::exists(file, error)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Only a failed open shows in `in`. An empty file gets past this and is refused by the parser
    // as not JSON.
    std::string problem = in ? "" : "cannot be read";
    if (problem.empty()) {
        if (std::optional<RecordBook> book = RecordBook::parse(text.str(), problem)) {
            return *book;
        }
    }
    // Moved out of the way because the next kept record writes a new list under the same name,
    // which would wipe out the broken one.
    std::filesystem::path aside = file;
    aside += ".broken";
    std::filesystem::rename(file, aside, error);
    engine_.log("records: " + escapeControls(file.string()) + ": " + problem +
                "; set aside, the records start again");
    return {};
}

bool RaceRecords::offer(const Replay& replay, const std::string& date,
                        std::span<const std::uint8_t> ghost) const {
    if (!folder_ || !replay.result.finished) {
        return false;
    }
    RecordBook book = read();
    const LevelRecord record{recordName(replay.impossible, replay.level), replay.result.time,
                             replay.result.stars, replay.car, date};
    if (!book.offer(record)) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(*folder_, error);
    std::string problem;
    const std::filesystem::path run = *folder_ / (record.level + ".replay");
    // The chain stops at the first failed write, so the list goes last and names a new time only
    // once the run's own files are on the disk.
    if (!writeFileAtomically(run, encodeReplay(replay), problem) ||
        (!ghost.empty() &&
         !writeFileAtomically(*folder_ / (record.level + ".ghost"), ghost, problem)) ||
        !writeFileAtomically(*folder_ / kBookFile, bytesOf(book.text()), problem)) {
        engine_.log("records: cannot keep the record of " + record.level + ": " + problem);
        return false;
    }
    return true;
}

}  // namespace cs
