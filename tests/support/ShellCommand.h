#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace cs {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // standard output, and standard error when the command joins them
};

// Runs `command` through the shell and collects what it prints; exit code -1 when it could not
// be started or did not exit normally.
inline CommandResult runShellCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.output.append(buffer, got);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace cs
