/*
 * Parses the arguments after "replay" in one pass from left to right, stopping at the first error.
 * Options may stand before or after the file, and when one is repeated the last value holds.
 */
#include "app/host/ReplayCommandLine.h"

#include <tuple>

#include "app/host/CommandLine.h"

namespace cs {

const char* const kReplayUsage =
    "usage: carstunts replay [--headless] [--window WxH] [--screenshot FILE.png] FILE\n";

namespace {

// Reads the value of --window or --screenshot; false, with the error, for a bad or missing one.
bool readValue(const std::vector<std::string>& args, std::size_t& i, ReplayOptions& options,
               std::string& error) {
    const std::string& option = args[i];
    if (i + 1 >= args.size()) {
        error = option + " needs a value";
        return false;
    }
    // The index is moved on for the caller too, so its loop goes on after the value. The value is
    // taken as it stands, even with a leading dash, while option still refers to the argument
    // before it.
    const std::string& value = args[++i];
    if (option == "--screenshot") {
        options.screenshot = value;
        return true;
    }
    const auto size = parseWindowSize(value);
    if (!size) {
        error = "bad value '" + value + "' for --window (expected WIDTHxHEIGHT, each from 64 to " +
                "8192)";
        return false;
    }
    // Width comes first in the pair: 800x600 sets windowWidth to 800 and windowHeight to 600.
    std::tie(options.windowWidth, options.windowHeight) = *size;
    return true;
}

}  // namespace

std::optional<ReplayOptions> parseReplayOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    ReplayOptions options;
    // Kept apart from options.file, so that an empty argument still counts as the one file.
    bool fileGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--window" || arg == "--screenshot") {
            if (!readValue(args, i, options, error)) {
                return std::nullopt;
            }
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg.starts_with("-")) {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (fileGiven) {
            error = "replay plays one file; " + arg + " is one too many";
            return std::nullopt;
        } else {
            options.file = arg;
            fileGiven = true;
        }
    }
    if (!fileGiven) {
        error = "replay needs the replay FILE to play";
        return std::nullopt;
    }
    return options;
}

}  // namespace cs
