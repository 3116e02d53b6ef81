#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Transcript.h"

namespace cs {

// What the games service's side keeps of the player: the achievements unlocked and the best
// scores reported, in its own file beside the save (`playgames.txt`), so they are there again
// after a restart. Without a folder (an in-memory save) they last as long as the run.
class SandboxGamesRecord {
  public:
    static constexpr std::size_t kBestScoresKept = 10;

    SandboxGamesRecord(Transcript& transcript, std::optional<std::filesystem::path> folder);

    void unlock(const std::string& achievementId);
    void score(std::int64_t score);

    bool unlocked(const std::string& achievementId) const {
        return unlocked_.count(achievementId) != 0;
    }
    // Highest first.
    const std::vector<std::int64_t>& bestScores() const { return best_; }

  private:
    void read();
    void write();

    Transcript& transcript_;
    std::optional<std::filesystem::path> file_;
    std::set<std::string> unlocked_;
    std::vector<std::int64_t> best_;
    bool writeFailed_ = false;
};

}  // namespace cs
