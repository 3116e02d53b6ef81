#include "app/host/CommandLine.h"

#include "app/host/ScriptValues.h"

#include <tuple>

namespace cs {

const char* const kUsage =
    "usage:\n"
    "  carstunts play [--headless] [--autopilot [--transcript-hash] | --script FILE|-]\n"
    "                 [--save DIR] [--config FILE]\n"
    "                 [--fps N] [--seed N] [--seconds N]\n"
    "                 [--fullscreen] [--window WxH] [--frames N] [--screenshot FILE.png]\n"
    "                 [--screenshot-dir DIR] [--bench-frames]\n"
    "  carstunts save show [--save DIR]\n";

namespace {

bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value,
               std::string& error) {
    if (i + 1 >= args.size()) {
        error = args[i] + " needs a value";
        return false;
    }
    value = args[++i];
    return true;
}

bool readOption(const std::vector<std::string>& args, std::size_t& i, CommandLine& line,
                std::string& error) {
    const std::string& option = args[i];
    if (option == "--headless") {
        line.headless = true;
        return true;
    }
    if (option == "--autopilot") {
        line.autopilot = true;
        return true;
    }
    if (option == "--transcript-hash") {
        line.transcriptHash = true;
        return true;
    }
    if (option == "--fullscreen") {
        line.fullscreen = true;
        return true;
    }
    if (option == "--bench-frames") {
        line.benchFrames = true;
        return true;
    }
    std::string value;
    if (!takeValue(args, i, value, error)) {
        return false;
    }
    const std::optional<double> number = parseNumber(value);
    if (option == "--script") {
        line.script = value;
    } else if (option == "--save") {
        line.saveDirectory = value;
    } else if (option == "--config") {
        line.configFile = value;
    } else if (option == "--fps" && number && *number >= 1 && *number <= 1000) {
        line.framesPerSecond = *number;
    } else if (option == "--seed" && parseInteger(value) && *parseInteger(value) >= 0) {
        line.seed = static_cast<std::uint64_t>(*parseInteger(value));
    } else if (option == "--seconds" && number && *number >= 0) {
        line.seconds = *number;
    } else if (option == "--frames" && parseInteger(value) && *parseInteger(value) >= 1) {
        line.frames = *parseInteger(value);
    } else if (option == "--screenshot") {
        line.screenshot = value;
    } else if (option == "--screenshot-dir") {
        line.screenshotDirectory = value;
    } else if (option == "--window" && parseWindowSize(value)) {
        std::tie(line.windowWidth, line.windowHeight) = *parseWindowSize(value);
    } else if (option == "--fps" || option == "--seed" || option == "--seconds" ||
               option == "--frames" || option == "--window") {
        error = "bad value '" + value + "' for " + option;
        return false;
    } else {
        error = "unknown option " + option;
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    constexpr long long kSmallest = 64;
    constexpr long long kLargest = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<long long> width = parseInteger(text.substr(0, cross));
    const std::optional<long long> height = parseInteger(text.substr(cross + 1));
    const auto fits = [](std::optional<long long> n) {
        return n && *n >= kSmallest && *n <= kLargest;
    };
    if (!fits(width) || !fits(height)) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(*width), static_cast<int>(*height)};
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    std::size_t i = 0;
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        return line;
    }
    if (args[0] == "play") {
        line.action = CommandLine::Action::Play;
        i = 1;
    } else if (args[0] == "save" && args.size() > 1 && args[1] == "show") {
        line.action = CommandLine::Action::SaveShow;
        i = 2;
    } else {
        error = "unknown command '" + args[0] + "'";
        return std::nullopt;
    }
    for (; i < args.size(); ++i) {
        if (!readOption(args, i, line, error)) {
            return std::nullopt;
        }
    }
    if (line.autopilot && line.script) {
        error = "--autopilot plays its own run; it takes no --script";
        return std::nullopt;
    }
    if (line.transcriptHash && !line.autopilot) {
        error = "--transcript-hash hashes the autopilot's transcript; it needs --autopilot";
        return std::nullopt;
    }
    return line;
}

}  // namespace cs
