/*
 * Reads the options after `drive` into DriveOptions. parseDriveOptions checks that each name is
 * known and has a value, then readValue converts and range-checks that value; the first problem
 * ends the parse with an error and no options. Once all are read, it checks that exactly one
 * source of the level was named, and that a recording is asked for only with a shipped level.
 */
#include "app/host/DriveCommandLine.h"

#include <limits>

#include "app/host/ScriptValues.h"

namespace cs {

const char* const kDriveUsage =
    "usage: carstunts drive --level gt:N|imp:N [--car N] [--save DIR] [--seed N]\n"
    "                       [--max-seconds S] [--record FILE]\n"
    "       carstunts drive --level-file FILE [--car N] [--save DIR] [--seed N]\n"
    "                       [--max-seconds S]\n";

namespace {

constexpr double kMostSeconds = 3600.0;

// "imp:7" splits at the colon into the set "imp" and the number 7, giving `impossible` true and
// `level` 7. The options are written only after both parts pass, and the level stays 1-based here.
bool readLevel(const std::string& value, DriveOptions& options) {
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string set = value.substr(0, colon);
    const std::optional<long long> number = parseInteger(value.substr(colon + 1));
    if ((set != "gt" && set != "imp") || !number || *number < 1 || *number > kDriveLevels) {
        return false;
    }
    options.impossible = set == "imp";
    options.level = static_cast<int>(*number);
    return true;
}

// Reads one option's value; false, with the error, for a bad one.
bool readValue(const std::string& option, const std::string& value, DriveOptions& options,
               std::string& error) {
    // Returns false so that a caller can set the error and fail in one statement. In the `||` for
    // --level it runs only when readLevel has refused the value.
    const auto bad = [&](const char* expected) {
        error = "bad value '" + value + "' for " + option + " (expected " + expected + ")";
        return false;
    };
    if (option == "--level") {
        return readLevel(value, options) || bad("gt:N or imp:N with N from 1 to 15");
    }
    if (option == "--car") {
        const std::optional<long long> car = parseInteger(value);
        if (!car || *car < 0 || *car >= kDriveCars) {
            return bad("a car from 0 to 9");
        }
        options.car = static_cast<int>(*car);
        return true;
    }
    if (option == "--seed") {
        const std::optional<long long> seed = parseInteger(value);
        if (!seed || *seed < 0) {
            return bad("a whole number from 0");
        }
        options.seed = static_cast<std::uint64_t>(*seed);
        return true;
    }
    if (option == "--max-seconds") {
        const std::optional<double> seconds = parseNumber(value);
        if (!seconds || *seconds <= 0 || *seconds > kMostSeconds) {
            return bad("seconds above 0, at most 3600");
        }
        options.maxSeconds = *seconds;
        return true;
    }
    if (option == "--record") {
        options.recordFile = value;
        return true;
    }
    if (option == "--level-file") {
        options.levelFile = value;
        return true;
    }
    // Reached for --save alone, because the caller admits seven names and the other six have
    // returned above. A new option needs both a place in the caller's list and a branch before
    // this line, or its value would be stored as the save folder.
    options.saveDirectory = value;  // --save
    return true;
}

}  // namespace

std::optional<DriveOptions> parseDriveOptions(const std::vector<std::string>& args,
                                              std::string& error) {
    DriveOptions options;
    bool levelGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option != "--level" && option != "--car" && option != "--save" && option != "--seed" &&
            option != "--max-seconds" && option != "--record" && option != "--level-file") {
            error = "unknown option " + option;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        if (!readValue(option, args[++i], options, error)) {
            return std::nullopt;
        }
        // Remembered apart from the options because `level` has a default of 1, which looks the
        // same as a given `gt:1`.
        levelGiven = levelGiven || option == "--level";
    }
    // Equal means both were given or neither was, and each is an error; `levelGiven` then tells
    // which of the two to report.
    if (levelGiven == options.levelFile.has_value()) {
        error = levelGiven ? "drive takes --level or --level-file, not both"
                           : "drive needs --level gt:N or imp:N, or --level-file FILE";
        return std::nullopt;
    }
    if (options.levelFile && options.recordFile) {
        error = "--record plays again only a shipped level, not --level-file";
        return std::nullopt;
    }
    return options;
}

}  // namespace cs
