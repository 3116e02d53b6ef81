#include "play_kill_game.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cs::playkill {

namespace {

timespec after(int milliseconds) {
    timespec when{};
    clock_gettime(CLOCK_MONOTONIC, &when);
    when.tv_nsec += static_cast<long>(milliseconds) * 1'000'000L;
    when.tv_sec += when.tv_nsec / 1'000'000'000L;
    when.tv_nsec %= 1'000'000'000L;
    return when;
}

int millisecondsUntil(const timespec& deadline) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long left = (deadline.tv_sec - now.tv_sec) * 1000L +
                      (deadline.tv_nsec - now.tv_nsec + 999'999L) / 1'000'000L;
    return left > 0 ? static_cast<int>(left) : 0;
}

// Reads what the child prints until `deadline` (or its first output, with `toFirstOutput`), or
// until the pipe closes when there is neither. False when the pipe closed: the child has ended.
bool readFromChild(int fd, GameRun& run, std::optional<timespec> deadline, bool toFirstOutput) {
    char chunk[8192];
    for (;;) {
        if (deadline) {
            const int wait = millisecondsUntil(*deadline);
            pollfd ready{fd, POLLIN, 0};
            const int events = wait > 0 ? ::poll(&ready, 1, wait) : 0;
            if (events == 0) {
                return true;
            }
            if (events < 0) {
                continue;
            }
        }
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            run.output.append(chunk, static_cast<std::size_t>(n));
            if (toFirstOutput) {
                return true;
            }
        } else if (n == 0 || errno != EINTR) {
            return false;
        }
    }
}

[[noreturn]] void execGame(const GameCommand& command, int out) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int err = ::open(command.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    const std::string script = command.script.string();
    const std::string save = command.save.string();
    const std::string config = command.config.string();
    const char* const args[] = {command.game.c_str(), "play",   "--headless", "--script",
                                script.c_str(),       "--save", save.c_str(), "--config",
                                config.c_str(),       nullptr};
    ::execv(command.game.c_str(), const_cast<char* const*>(args));
    ::_exit(127);
}

}  // namespace

std::optional<GameRun> runGame(const GameCommand& command, std::optional<KillPlan> kill,
                               std::string& error) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(fds[0]);
        execGame(command, fds[1]);
    }
    ::close(fds[1]);
    GameRun run;
    bool running = true;
    if (kill && kill->fromFirstOutput) {
        running = readFromChild(fds[0], run, std::nullopt, true);
    }
    if (running) {
        const std::optional<timespec> deadline =
            kill ? std::optional<timespec>(after(kill->delayMs)) : std::nullopt;
        running = readFromChild(fds[0], run, deadline, false);
    }
    if (running) {
        ::kill(child, SIGKILL);
        readFromChild(fds[0], run, std::nullopt, false);
    }
    ::close(fds[0]);
    while (::waitpid(child, &run.status, 0) < 0 && errno == EINTR) {
    }
    run.killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
    return run;
}

bool exitedCleanly(const GameRun& run) {
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
}

}  // namespace cs::playkill
