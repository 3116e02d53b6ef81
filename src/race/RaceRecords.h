#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/replay/ReplayFile.h"
#include "race/RecordBook.h"

namespace cs {

class Engine;

// Where the game keeps its records: the save folder of a game played on a disk, nothing for a
// game that keeps no files (drive, replay, the tests' in-memory saves). Set by the host.
struct RaceRecordsFolder {
    std::optional<std::filesystem::path> folder;
};

// The records of the save folder: records/records.json lists the best finished run of each
// level, records/NAME.replay holds that run.
class RaceRecords {
  public:
    explicit RaceRecords(Engine& engine);

    // Nothing when the game keeps no records.
    const std::optional<std::filesystem::path>& folder() const { return folder_; }
    // The list as it is on the disk; an empty one when there is none, and when it is broken
    // (the problem is logged in one line and the broken file set aside).
    RecordBook read() const;
    // Keeps `replay` as its level's record when it was finished faster than the kept one (or
    // none is kept): its replay file first, then its ghost (when given), then the list, each
    // written whole or not at all. Whether it was kept.
    bool offer(const Replay& replay, const std::string& date,
               std::span<const std::uint8_t> ghost = {}) const;

  private:
    Engine& engine_;
    std::optional<std::filesystem::path> folder_;
};

}  // namespace cs
