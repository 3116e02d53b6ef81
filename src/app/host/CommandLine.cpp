/*
 * Turns the arguments of `carstunts` into a CommandLine, or into a one-line error.
 * parseCommandLine settles the command first, then walks the rest with readOption, which looks
 * each word up in two tables: switches that set a bool, and options whose `read` function checks a
 * value and stores it through a member pointer. A bad value leaves its field untouched and ends
 * the parse. Rules that join two options are checked after the walk, so the order in which a user
 * types them doesn't matter.
 */
#include "app/host/CommandLine.h"

#include "app/host/ScriptValues.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string_view>
#include <tuple>

namespace cs {

const char* const kUsage =
    "usage:\n"
    "  carstunts play [--headless] [--autopilot [--transcript-hash] | --script FILE|-]\n"
    "                 [--save DIR] [--config FILE]\n"
    "                 [--fps N] [--seed N] [--seconds N]\n"
    "                 [--fullscreen] [--window WxH] [--frames N] [--screenshot FILE.png]\n"
    "                 [--screenshot-dir DIR] [--bench-frames]\n"
    "  carstunts save show [--save DIR]\n"
    "  carstunts drive --level gt:N|imp:N [--car N] [--save DIR] [--seed N] [--max-seconds S]\n"
    "                  [--record FILE]\n"
    "  carstunts drive --level-file FILE [--car N] [--save DIR] [--seed N] [--max-seconds S]\n"
    "  carstunts replay [--headless] [--window WxH] [--screenshot FILE.png] FILE\n"
    "  carstunts level check FILE...\n"
    "  carstunts --version\n"
    "  carstunts [COMMAND] --help\n";

std::string versionLine() {
    return std::string("carstunts ") + CARSTUNTS_VERSION;
}

namespace {

// Options without a value, and what each switches on.
constexpr std::array<std::pair<std::string_view, bool CommandLine::*>, 5> kSwitches{{
    {"--headless", &CommandLine::headless},
    {"--autopilot", &CommandLine::autopilot},
    {"--transcript-hash", &CommandLine::transcriptHash},
    {"--fullscreen", &CommandLine::fullscreen},
    {"--bench-frames", &CommandLine::benchFrames},
}};

// An option with a value: what a good value is (for the error line), and how it is read into
// the command line (false for a bad value).
struct ValueOption {
    std::string name;
    std::string expected;
    std::function<bool(const std::string& value, CommandLine& line)> read;
};

// Takes a value of whatever content and stores it, so `read` can't fail here. The field is an
// optional, which lets later code tell an option that was not given from one given with some text.
ValueOption textOption(std::string name, std::optional<std::string> CommandLine::*field) {
    return {std::move(name), "text", [field](const std::string& value, CommandLine& line) {
                line.*field = value;
                return true;
            }};
}

// Both limits are allowed values: with 1 to 1000, "1" and "1000" pass while "0.5" is refused. The
// lambda copies the limits and the member pointer because it outlives this call.
ValueOption numberOption(std::string name, double lowest, double highest,
                         double CommandLine::*field) {
    return {std::move(name),
            "a number from " + formatNumber(lowest) + " to " + formatNumber(highest),
            [=](const std::string& value, CommandLine& line) {
                const std::optional<double> n = parseNumber(value);
                if (!n || *n < lowest || *n > highest) {
                    return false;
                }
                line.*field = *n;
                return true;
            }};
}

// `Field` is deduced from the member, so one template fills both the unsigned `seed` and the
// optional `frames`. The range check has to come before the cast: without it, -1 would turn into a
// huge unsigned seed.
template <class Field>
ValueOption wholeNumberOption(std::string name, long long lowest, long long highest,
                              Field CommandLine::*field) {
    return {std::move(name),
            "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest),
            [=](const std::string& value, CommandLine& line) {
                const std::optional<long long> n = parseInteger(value);
                if (!n || *n < lowest || *n > highest) {
                    return false;
                }
                line.*field = static_cast<Field>(*n);
                return true;
            }};
}

// Builds the table afresh on each call. A new option with a value needs an entry here to be
// parsed, and isPlayOption then knows it too.
std::vector<ValueOption> valueOptions() {
    std::vector<ValueOption> options{
        textOption("--script", &CommandLine::script),
        textOption("--save", &CommandLine::saveDirectory),
        textOption("--config", &CommandLine::configFile),
        textOption("--screenshot", &CommandLine::screenshot),
        textOption("--screenshot-dir", &CommandLine::screenshotDirectory),
        numberOption("--fps", 1, 1000, &CommandLine::framesPerSecond),
        numberOption("--seconds", 0, kMostSeconds, &CommandLine::seconds),
        wholeNumberOption("--seed", 0, std::numeric_limits<long long>::max(), &CommandLine::seed),
        wholeNumberOption("--frames", 1, kMostFrames, &CommandLine::frames),
    };
    options.push_back({"--window", "WIDTHxHEIGHT, each from 64 to 8192",
                       [](const std::string& value, CommandLine& line) {
                           // One value fills two fields, so the helpers above don't fit. Both are
                           // assigned together and only for a good size; a bad one leaves width
                           // and height as they were.
                           const auto size = parseWindowSize(value);
                           if (size) {
                               std::tie(line.windowWidth, line.windowHeight) = *size;
                           }
                           return size.has_value();
                       }});
    return options;
}

// Reads the option at `i` and leaves `i` on the last argument it used, so the caller's own `++i`
// moves to the next option. For `play --fps 30`, `i` comes in as 1, goes out as 2, and the loop
// ends at 3. When an option is repeated, the later value replaces the earlier one.
bool readOption(const std::vector<std::string>& args, std::size_t& i, CommandLine& line,
                std::string& error) {
    const std::string& option = args[i];
    for (const auto& [name, flag] : kSwitches) {
        if (option == name) {
            line.*flag = true;
            return true;
        }
    }
    for (const ValueOption& known : valueOptions()) {
        if (option != known.name) {
            continue;
        }
        if (i + 1 >= args.size()) {
            error = option + " needs a value";
            return false;
        }
        // The next argument is the value even if it begins with dashes. `option` is a reference to
        // the earlier element, so it still names the option in the messages after `i` has moved.
        const std::string& value = args[++i];
        if (!known.read(value, line)) {
            error =
                "bad value '" + value + "' for " + option + " (expected " + known.expected + ")";
            return false;
        }
        return true;
    }
    error = "unknown option " + option;
    return false;
}

bool isHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

// An option `play` takes (save show takes only --save).
bool isPlayOption(const std::string& arg) {
    for (const auto& entry : kSwitches) {
        if (arg == entry.first) {
            return true;
        }
    }
    for (const ValueOption& known : valueOptions()) {
        if (arg == known.name) {
            return true;
        }
    }
    return false;
}

// Words the error by cause: a real option given to the wrong command, or one that neither command
// knows.
std::string saveShowRefusal(const std::string& arg) {
    if (isPlayOption(arg)) {
        return arg + " is an option of play, not of save show (which takes --save DIR only)";
    }
    return "unknown option " + arg + " (save show takes --save DIR only)";
}

}  // namespace

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "32x720" is refused because 32 is
// below the smallest side.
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
    // Both numbers are at most 8192 by now, so narrowing them to int loses nothing.
    return std::pair{static_cast<int>(*width), static_cast<int>(*height)};
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    std::size_t i = 0;
    // A default CommandLine already has the action Help, so no arguments at all counts as asking
    // for help, not as an error. The empty test must stay first, as the others read args[0].
    if (args.empty() || isHelp(args[0]) || args[0] == "help") {
        return line;
    }
    if (args[0] == "--version") {
        line.action = CommandLine::Action::Version;
        return line;
    }
    if (args[0] == "play") {
        line.action = CommandLine::Action::Play;
        i = 1;
    } else if (args[0] == "save" && args.size() > 1 && args[1] == "show") {
        // Two words make up this command, so its options start at 2. A lone `save`, or `save` with
        // another second word, falls through to the unknown command error.
        line.action = CommandLine::Action::SaveShow;
        i = 2;
    } else {
        error = "unknown command '" + args[0] + "'";
        return std::nullopt;
    }
    // Help anywhere after the command wins over the other arguments, even bad ones before it. The
    // fresh CommandLine drops the action set above and goes back to Help.
    if (std::find_if(args.begin() + static_cast<std::ptrdiff_t>(i), args.end(), isHelp) !=
        args.end()) {
        return CommandLine{};
    }
    for (; i < args.size(); ++i) {
        // readOption would accept play's options for `save show` as well, so they are turned away
        // before it sees them. Values are not tested here, since readOption has already stepped
        // over them.
        if (line.action == CommandLine::Action::SaveShow && args[i] != "--save") {
            error = saveShowRefusal(args[i]);
            return std::nullopt;
        }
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
