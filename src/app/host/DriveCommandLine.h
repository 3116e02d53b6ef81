#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cs {

// What `carstunts drive` was asked to drive.
struct DriveOptions {
    bool impossible = false;                   // the level set: "gt" or "imp"
    int level = 1;                             // 1 to 15, as the game shows it
    int car = 0;                               // 0 to 9
    std::optional<std::string> saveDirectory;  // the car's tuning is read from there
    std::uint64_t seed = 0;
    double maxSeconds = 180.0;  // of race time
};

extern const char* const kDriveUsage;

// The options after "drive"; nothing, with a one-line `error`, for anything else.
std::optional<DriveOptions> parseDriveOptions(const std::vector<std::string>& args,
                                              std::string& error);

}  // namespace cs
