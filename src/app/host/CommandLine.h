#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cs {

// What `carstunts` was asked to do.
struct CommandLine {
    enum class Action { Play, SaveShow, Help };
    Action action = Action::Help;
    bool headless = false;
    // The headless main job: the first run, then every unlocked level by autopilot.
    bool autopilot = false;
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::optional<std::string> saveDirectory;
    std::optional<std::string> configFile;
    double framesPerSecond = 60.0;
    std::uint64_t seed = 0;
    double seconds = 10.0;  // how long a run without a script lasts
    // The desktop window: full screen, quit after this many drawn frames, the last one saved
    // as a PNG.
    bool fullscreen = false;
    std::optional<long long> frames;
    std::optional<std::string> screenshot;
};

// Nothing, with a one-line `error`, for arguments that make no sense.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

extern const char* const kUsage;

}  // namespace cs
