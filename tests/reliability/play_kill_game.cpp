/*
 * Runs the game as a child process with its output on a pipe, kills it with SIGKILL if asked, and
 * returns what it printed and how it ended. runGame starts the child through execGame, gathers
 * output until the pipe ends or the kill is due, then reaps it. The wait status stays in GameRun,
 * where exitedCleanly reads it.
 */
#include "play_kill_game.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ChildProcess.h"

namespace cs::playkill {

using namespace cs::reliability;

namespace {

// Runs in the child and does not return: if execv fails, _exit(127) leaves without running exit
// handlers, and exitedCleanly rejects that status.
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
    const std::optional<Child> child =
        startChild([&command](int out) { execGame(command, out); }, error);
    if (!child) {
        return std::nullopt;
    }
    GameRun run;
    bool running = true;
    if (kill && kill->fromFirstOutput) {
        running = readFromChild(child->output, run.output, std::nullopt, true);
    }
    if (running) {
        // The delay starts counting here, so after the first output if the plan asks for that;
        // with no plan there is no deadline.
        const std::optional<timespec> deadline =
            kill ? std::optional<timespec>(after(kill->delayMs)) : std::nullopt;
        running = readFromChild(child->output, run.output, deadline);
    }
    if (running) {
        ::kill(child->pid, SIGKILL);
        readFromChild(child->output, run.output, std::nullopt);
    }
    ::close(child->output);
    run.status = waitForChild(child->pid);
    // Taken from the status rather than from having sent the signal, since the game may end by
    // itself just before it.
    run.killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
    return run;
}

bool exitedCleanly(const GameRun& run) {
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
}

}  // namespace cs::playkill
