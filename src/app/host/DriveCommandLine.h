#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cs {

// The levels of each set and the cars there are to drive.
inline constexpr int kDriveLevels = 15;
inline constexpr int kDriveCars = 10;

// What `carstunts drive` was asked to drive.
struct DriveOptions {
    bool impossible = false;  // the level set: "gt" or "imp"
    int level = 1;            // 1 to 15, as the game shows it
    // A level file raced in place of a shipped level (its set's, in the slot its name gives).
    std::optional<std::string> levelFile;
    int car = 0;                               // 0 to 9
    std::optional<std::string> saveDirectory;  // the car's tuning is read from there
    std::uint64_t seed = 0;
    double maxSeconds = 180.0;              // of race time
    std::optional<std::string> recordFile;  // where the run's replay goes
    // The car's tuning given outright (a replay's: speed, nitro, accel, steering), in place of
    // the stock tuning or the save's.
    std::optional<std::array<int, 4>> tuning;
};

extern const char* const kDriveUsage;

// The options after "drive"; nothing, with a one-line `error`, for anything else.
std::optional<DriveOptions> parseDriveOptions(const std::vector<std::string>& args,
                                              std::string& error);

}  // namespace cs
