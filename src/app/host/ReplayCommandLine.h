#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cs {

// What `carstunts replay` was asked to play.
struct ReplayOptions {
    bool headless = false;
    std::string file;
    // The window's size in pixels, and where its last picture goes as a PNG.
    int windowWidth = 1280;
    int windowHeight = 720;
    std::optional<std::string> screenshot;
};

extern const char* const kReplayUsage;

// The arguments after "replay"; nothing, with a one-line `error`, for anything else.
std::optional<ReplayOptions> parseReplayOptions(const std::vector<std::string>& args,
                                                std::string& error);

}  // namespace cs
