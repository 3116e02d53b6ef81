/*
 * Reads a whole script from a path or from standard input and passes its text to parseScript, with
 * both steps sharing one error string that loadScript prints once.
 */
#include "app/host/ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <system_error>

#include "engine/TextEscape.h"
#include "platform/RegularFile.h"

namespace cs {

namespace {

// What `fd` holds, or why it is no script. A pipe or standard input is read as it comes.
FileBytes readScriptFrom(int fd) {
    struct stat status {};
    // Opening a folder read-only succeeds, so it has to be caught here. If fstat itself fails, the
    // read is still tried.
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        return {{}, "it is a folder"};
    }
    return readToEnd(fd, kLargestScript);
}

std::optional<std::string> readScript(const std::string& source, std::string& error) {
    FileBytes script;
    // A file really named "-" can still be read by giving its path as "./-".
    if (source == "-") {
        script = readScriptFrom(STDIN_FILENO);
    } else if (const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC); fd < 0) {
        script.problem = std::generic_category().message(errno);
    } else {
        script = readScriptFrom(fd);
        ::close(fd);
    }
    if (!script.problem.empty()) {
        error = "cannot read script " + source + ": " + script.problem;
        return std::nullopt;
    }
    return std::move(script.bytes);
}

}  // namespace

std::optional<std::vector<ScriptCommand>> loadScript(const std::string& source, std::ostream& err) {
    std::string error;
    const std::optional<std::string> text = readScript(source, error);
    std::optional<std::vector<ScriptCommand>> parsed;
    if (text) {
        parsed = parseScript(*text, error);
    }
    // A script of blank lines and comments gives an empty list, which is a success and prints
    // nothing. The message can quote words of the script, hence the escaping.
    if (!parsed) {
        err << escapeControls(error) << std::endl;
    }
    return parsed;
}

}  // namespace cs
