/*
 * Runs the game as a child process on a pseudo-terminal, gathers its output until the terminal
 * closes, then collects its exit status. Bytes go from the terminal into `pending` and whole lines
 * from there into the run; a line that reports a script wait stops the child while the caller's
 * handler runs. The read loop and the pause share `pending` and the run, since the pause reads
 * output too. The remaining functions filter or join lines and list unexpected names in a save
 * folder.
 */
#include "reliability/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <system_error>

#include "engine/PreferenceStore.h"
#include "engine/SaveFolderLock.h"
#include "reliability/ChildProcess.h"

namespace cs::reliability {

namespace {

// A terminal for the game's output: with one, the game's output is line-buffered.
struct Terminal {
    int master = -1;
    int slave = -1;
};

bool openTerminal(Terminal& terminal) {
    terminal.master = ::posix_openpt(O_RDWR | O_NOCTTY);
    char name[PATH_MAX];
    // The slave can be opened only after grantpt and unlockpt have succeeded on the master.
    if (terminal.master < 0 || ::grantpt(terminal.master) != 0 ||
        ::unlockpt(terminal.master) != 0 || ::ptsname_r(terminal.master, name, sizeof name) != 0) {
        return false;
    }
    terminal.slave = ::open(name, O_RDWR | O_NOCTTY);
    termios mode{};
    if (terminal.slave < 0 || ::tcgetattr(terminal.slave, &mode) != 0) {
        return false;
    }
    ::cfmakeraw(&mode);
    // Raw mode is set before the fork, so it already holds for the game's first byte: no echo, and
    // "\n" is not turned into "\r\n".
    return ::tcsetattr(terminal.slave, TCSANOW, &mode) == 0;
}

[[noreturn]] void execGame(const Terminal& terminal, const std::vector<std::string>& args) {
    ::dup2(terminal.slave, 1);
    ::dup2(terminal.slave, 2);
    const int nothing = ::open("/dev/null", O_RDONLY);
    ::dup2(nothing, 0);
    ::close(terminal.master);
    ::close(terminal.slave);
    // The pointers borrow from `args`, which stays alive until execv replaces the process; if
    // execv fails, the child leaves with 127 and the caller sees that as the exit code.
    std::vector<const char*> argv{CARSTUNTS_EXE};
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    argv.push_back(nullptr);
    ::execv(CARSTUNTS_EXE, const_cast<char* const*>(argv.data()));
    ::_exit(127);
}

// Reads what the game printed; false once the terminal is closed. `waitMs` < 0 waits for data.
bool readSome(int master, std::string& pending, int waitMs) {
    pollfd ready{master, POLLIN, 0};
    const int events = ::poll(&ready, 1, waitMs);
    // A timeout or an interrupted poll read nothing, but the terminal is still open, so the caller
    // may go on.
    if (events == 0 || (events < 0 && errno == EINTR)) {
        return true;
    }
    char chunk[4096];
    const ssize_t n = ::read(master, chunk, sizeof chunk);
    if (n > 0) {
        pending.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
    return n < 0 && errno == EINTR;  // EIO: the game closed its end
}

// Moves the whole lines of `pending` to `lines`; returns how many.
int takeLines(std::string& pending, std::vector<std::string>& lines) {
    int count = 0;
    // An unfinished line stays in `pending` for the next read: "a\r\nb\nc" gives the lines "a" and
    // "b", leaves "c" and returns 2.
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; ++count) {
        std::string line = pending.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        pending.erase(0, end + 1);
    }
    return count;
}

bool isWait(const std::string& line) {
    return line.find(" script wait ") != std::string::npos;
}

// Stops the game, collects what it printed before it stopped, lets `onPause` act, resumes it.
void pauseAt(pid_t game, int master, int index, std::string& pending, GameRun& run,
             const PauseHandler& onPause) {
    ::kill(game, SIGSTOP);
    // SIGSTOP takes effect some time after kill returns; WUNTRACED makes waitpid return once the
    // game has really stopped, so it prints nothing more during the read below.
    int status = 0;
    ::waitpid(game, &status, WUNTRACED);
    constexpr int kSettleMs = 30;  // the terminal hands on what was written before the stop
    readSome(master, pending, kSettleMs);
    // After announcing a wait the game should be silent until the wait is over, so even half a
    // line here means it had moved on.
    if (takeLines(pending, run.lines) > 0 || !pending.empty()) {
        run.timingProblem = "the game ran past wait " + std::to_string(index) +
                            " before it was paused; make that wait longer";
    }
    if (onPause) {
        onPause(index, game);
    }
    ::kill(game, SIGCONT);
}

}  // namespace

GameRun runGame(const std::vector<std::string>& args, const PauseHandler& onPause) {
    GameRun run;
    Terminal terminal;
    if (!openTerminal(terminal)) {
        run.timingProblem = "cannot open a terminal for the game";
        return run;
    }
    const pid_t game = ::fork();
    if (game == 0) {
        execGame(terminal, args);
    }
    ::close(terminal.slave);
    std::string pending;
    int waits = 0;
    while (readSome(terminal.master, pending, -1)) {
        // Only lines from this index on are new; earlier ones were already searched for waits.
        const std::size_t first = run.lines.size();
        takeLines(pending, run.lines);
        // The size is read again on each pass because pauseAt can append lines, and a wait among
        // those must be paused at too.
        for (std::size_t i = first; i < run.lines.size(); ++i) {
            if (isWait(run.lines[i])) {
                pauseAt(game, terminal.master, waits++, pending, run, onPause);
            }
        }
    }
    takeLines(pending, run.lines);
    ::close(terminal.master);
    // Reached only after the output has ended, so a game that prints a lot can't block on a full
    // terminal while this waits for it.
    const int status = waitForChild(game);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

GameRun playScript(const std::string& script, const fs::path& save, const PauseHandler& onPause) {
    const std::string config = std::string(CARSTUNTS_SOURCE_DIR) + "/config/game.json";
    return runGame(
        {"play", "--headless", "--script", script, "--save", save.string(), "--config", config},
        onPause);
}

std::vector<std::string> saveLines(const GameRun& run) {
    std::vector<std::string> found;
    for (const std::string& line : run.lines) {
        if (line.find(" log save: ") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The last line gets its newline too, so a search for "earn int 100\n" matches only where
        // a line ends.
        text += line + "\n";
    }
    return text;
}

std::vector<std::string> strangers(const fs::path& dir) {
    std::vector<std::string> found;
    std::error_code error;
    // With the error code overload, a folder that can't be opened yields an empty list instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        const bool companion =
            name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name != kSaveFileName && name != kSaveLockFileName && !companion) {
            found.push_back(name);
        }
    }
    return found;
}

}  // namespace cs::reliability
