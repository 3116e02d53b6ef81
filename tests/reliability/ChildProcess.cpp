/*
 * Runs a program in a forked child and collects its output through a pipe, with time limits on the
 * monotonic clock. startChild hands back the pid for waitForChild and the read end for
 * readFromChild; the caller must close that read end. Drain the pipe before waiting without a
 * limit, since a child blocked on a full pipe never ends.
 */
#include "ChildProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cs::reliability {

timespec after(int milliseconds) {
    timespec when{};
    clock_gettime(CLOCK_MONOTONIC, &when);
    when.tv_nsec += static_cast<long>(milliseconds) * 1'000'000L;
    // Carries whole seconds before the remainder is taken: 700,000,000 ns plus 1500 ms is
    // 2,200,000,000, so 2 s are added and 200,000,000 ns stay.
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

std::optional<Child> startChild(const std::function<void(int out)>& exec, std::string& error) {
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
        exec(fds[1]);
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent's write end has to be closed by now, or reads would never see the end of the
    // output.
    return Child{child, fds[0]};
}

bool readFromChild(int fd, std::string& buffer, std::optional<timespec> deadline,
                   bool toFirstOutput) {
    char chunk[8192];
    for (;;) {
        if (deadline) {
            const int wait = millisecondsUntil(*deadline);
            pollfd ready{fd, POLLIN, 0};
            const int events = wait > 0 ? ::poll(&ready, 1, wait) : 0;
            if (events == 0) {
                return true;
            }
            // An interrupted poll goes round again with the wait recomputed, so signals do not
            // extend the deadline.
            if (events < 0) {
                continue;
            }
        }
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            buffer.append(chunk, static_cast<std::size_t>(n));
            if (toFirstOutput) {
                return true;
            }
        } else if (n == 0 || errno != EINTR) {
            return false;
        }
    }
}

int waitForChild(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace cs::reliability
