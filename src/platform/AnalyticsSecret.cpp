/*
 * Looks for a secret in the environment, then in a file, and returns the first one that is not
 * blank after trimming. File failures travel as the problem text of a FileBytes and end up in the
 * log line, which names the variable and the file but not a value.
 */
#include "platform/AnalyticsSecret.h"

#include <cstdlib>
#include <filesystem>

#include "platform/RegularFile.h"

namespace cs {

namespace {

std::string trimmed(std::string_view text) {
    const char* space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-blank character exists here, so the second search succeeds and the length is at least
    // 1.
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

std::filesystem::path expandHome(const std::string& path) {
    const char* home = std::getenv("HOME");
    if (path.rfind("~/", 0) == 0 && home != nullptr) {
        // Dropping both characters matters: joining an absolute "/x" would replace the home folder
        // instead of extending it.
        return std::filesystem::path(home) / path.substr(2);
    }
    return path;
}

// The secret on the file's first line, or why there is none.
FileBytes secretFromFile(const std::string& file) {
    if (file.empty()) {
        return {{}, "not configured"};
    }
    FileBytes read = readRegularFile(expandHome(file), kSecretFileLimit);
    if (!read.problem.empty()) {
        return read;
    }
    const std::string_view text = read.bytes;
    // Without a newline, find gives npos and substr takes the whole text. Trimming also removes
    // the \r of a Windows line end.
    std::string line = trimmed(text.substr(0, text.find('\n')));
    if (line.empty()) {
        return {{}, "empty first line"};
    }
    return {std::move(line), {}};
}

}  // namespace

std::string readAnalyticsSecret(const GameConfig& config, const LogFn& log) {
    if (!config.analyticsSecretEnv.empty()) {
        const char* value = std::getenv(config.analyticsSecretEnv.c_str());
        // A variable holding only white space counts as unset, so the file is tried.
        if (value != nullptr && !trimmed(value).empty()) {
            return trimmed(value);
        }
    }
    FileBytes secret = secretFromFile(config.analyticsSecretFile);
    if (secret.problem.empty()) {
        return std::move(secret.bytes);
    }
    if (log) {
        log("config: no analytics secret (environment variable '" + config.analyticsSecretEnv +
            "' unset; file '" + config.analyticsSecretFile + "': " + secret.problem +
            "); analytics starts without it");
    }
    return {};
}

}  // namespace cs
