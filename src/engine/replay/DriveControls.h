#pragma once

#include <optional>
#include <string>

namespace cs {

// One frame's controls from the driving program.
struct DriveControls {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
    float steer = 0;     // -1 (full left) .. 1 (full right)
    bool nitro = false;
    bool reset = false;
};

// A line of controls: a JSON object of those fields, each optional. Nothing, with `problem`
// naming the field (or the line) and what was wrong, for anything else.
std::optional<DriveControls> parseDriveControls(const std::string& line, std::string& problem);

}  // namespace cs
