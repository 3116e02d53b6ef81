#pragma once

#include <sys/types.h>
#include <time.h>

#include <functional>
#include <optional>
#include <string>

namespace cs::reliability {

// The moment `milliseconds` from now on the monotonic clock.
timespec after(int milliseconds);
// Milliseconds left until `deadline`, rounded up; 0 once it has passed.
int millisecondsUntil(const timespec& deadline);

// A forked child whose standard output comes back to the parent through a pipe.
struct Child {
    pid_t pid = -1;
    int output = -1;  // the pipe's read end
};

// Forks a child that calls `exec` with the pipe's write end; `exec` should exec a program (the
// child exits with 127 when it returns). nullopt, and `error`, when the pipe or fork failed.
std::optional<Child> startChild(const std::function<void(int out)>& exec, std::string& error);

// Appends what the child prints to `buffer` until `deadline` (or its first output, with
// `toFirstOutput`), or until the pipe closes when there is neither. False when the pipe closed:
// the child has ended.
bool readFromChild(int fd, std::string& buffer, std::optional<timespec> deadline,
                   bool toFirstOutput = false);

// Waits until the child has ended; its status as waitpid reports it.
int waitForChild(pid_t child);

}  // namespace cs::reliability
