#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cs {

// What `carstunts` was asked to do.
struct CommandLine {
    enum class Action { Play, SaveShow, Help, Version };
    Action action = Action::Help;
    bool headless = false;
    // The headless main job: the first run, then every unlocked level by autopilot.
    bool autopilot = false;
    // After the autopilot's table, one line with the hash of its transcript (transcriptHash).
    bool transcriptHash = false;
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
    // The window's size in pixels, and where a script's `screenshot` pictures go (nothing: the
    // current folder).
    int windowWidth = 1280;
    int windowHeight = 720;
    std::optional<std::string> screenshotDirectory;
    // Time every drawn frame and print the times when the run ends.
    bool benchFrames = false;
};

// "WIDTHxHEIGHT", each 64 to 8192 pixels; nothing for anything else.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

// Nothing, with a one-line `error`, for arguments that make no sense.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

extern const char* const kUsage;
// "carstunts 1.2.3", the project's version.
std::string versionLine();

}  // namespace cs
