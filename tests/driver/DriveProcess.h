/*
 * Runs the game as a child process with a pipe on its standard input and another on its standard
 * output, and trades JSON lines with it. The constructor starts the child, then the caller
 * alternates read() and write(), and the destructor ends the talk and waits for the child. Every
 * read() replaces the text lastLine() refers to.
 */
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace cs::test {

// `carstunts drive --level LEVEL [MORE...]` (`--level-file LEVEL` for a LEVEL.json), running:
// its telemetry read a line at a time, controls written a line at a time.
class DriveProcess {
  public:
    DriveProcess(const std::string& carstunts, const std::string& level,
                 const std::vector<std::string>& more = {}) {
        int toGame[2];
        int fromGame[2];
        // Without pipes both streams stay null, and the first read() gives nothing.
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) {
            return;
        }
        const bool file = level.ends_with(".json");
        std::vector<std::string> args{carstunts, "drive", file ? "--level-file" : "--level", level};
        args.insert(args.end(), more.begin(), more.end());
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            // The child must not hold the writing end of its own input, or it would never see that
            // input end.
            close(toGame[1]);
            close(fromGame[0]);
            std::vector<char*> argv;
            for (std::string& arg : args) {
                argv.push_back(arg.data());
            }
            argv.push_back(nullptr);
            execv(carstunts.c_str(), argv.data());
            // Reached only when execv fails; _exit skips the parent's copied exit handlers and
            // stdio buffers.
            _exit(127);
        }
        close(toGame[0]);
        // While the parent held this end open, read() would never meet the end of the output.
        close(fromGame[1]);
        in_ = fdopen(fromGame[0], "r");
        out_ = fdopen(toGame[1], "w");
    }
    // Both streams close before the wait: a game waiting for controls sees its input end, and one
    // blocked on a full pipe is released.
    ~DriveProcess() {
        if (out_ != nullptr) {
            fclose(out_);
        }
        if (in_ != nullptr) {
            fclose(in_);
        }
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    // The next line as the game wrote it, parsed; nothing once the game has ended.
    std::optional<nlohmann::json> read() {
        lastLine_.clear();
        for (int c; in_ != nullptr && (c = fgetc(in_)) != EOF && c != '\n';) {
            lastLine_.push_back(static_cast<char>(c));
        }
        // An empty line counts as the end too.
        if (lastLine_.empty()) {
            return std::nullopt;
        }
        // With exceptions off, a line that is not JSON gives nothing, though lastLine() still
        // holds it.
        nlohmann::json seen = nlohmann::json::parse(lastLine_, nullptr, false);
        return seen.is_discarded() ? std::nullopt : std::optional<nlohmann::json>(seen);
    }
    const std::string& lastLine() const { return lastLine_; }
    void write(const nlohmann::json& controls) {
        std::fputs((controls.dump() + "\n").c_str(), out_);
        // A pipe is buffered in full, so unflushed controls would leave both sides waiting.
        std::fflush(out_);
    }

  private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
    std::string lastLine_;
};

}  // namespace cs::test
