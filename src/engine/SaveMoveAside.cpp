/*
 * Takes a save out of the way under a new name without a moment at which no whole copy exists. The
 * public function picks an unused name, and a local class then works in two passes over one list:
 * first every file gets its new name, then the old names go in reverse order. A failure in the
 * first pass is undone, so the second starts only when every new name is in place.
 */
#include "engine/SaveMoveAside.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/SaveInspection.h"

namespace cs {

namespace fs = std::filesystem;

namespace {

// The order counts: SaveMove lists the companions in this order, so "-wal" gets its new name
// first.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    const std::size_t size = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, size);
}

// A leftover companion also makes a name taken, since SQLite would pair a stray "-wal" with the
// kept save by name alone.
bool nameIsFree(const fs::path& candidate) {
    if (pathExists(candidate)) {
        return false;
    }
    for (const char* suffix : kCompanionSuffixes) {
        if (pathExists(withSuffix(candidate, suffix))) {
            return false;
        }
    }
    return true;
}

// The stamp has a resolution of one second, so a second move within it gets "-2", the next "-3".
fs::path freeName(const fs::path& file, const std::string& tag) {
    const std::string base = file.string() + "." + tag + "-" + timeStamp();
    fs::path target = base;
    for (int counter = 2; !nameIsFree(target); ++counter) {
        target = base + "-" + std::to_string(counter);
    }
    return target;
}

// Counts the move's steps and ends the process at the one the kill test asked for.
class MoveSteps {
  public:
    // Unset or not a number gives 0, which next() never meets because its count starts at 1.
    MoveSteps() {
        const char* text = std::getenv(std::string(kKillAtMoveStepVariable).c_str());
        killAt_ = text != nullptr ? std::atoi(text) : 0;
    }
    void next() {
        if (++taken_ == killAt_) {
            ::raise(SIGKILL);
        }
    }

  private:
    int killAt_ = 0;
    int taken_ = 0;
};

// Errors that mean a hard link cannot be made here, so that a rename is worth trying. Others, such
// as EEXIST or ENOSPC, fail the move.
bool linksUnsupported(int error) {
    return error == EPERM || error == EXDEV || error == EMLINK || error == ENOSYS ||
           error == EOPNOTSUPP;
}

// One name of the save and the kept name it gets.
struct Entry {
    fs::path from;
    fs::path to;
    // True only when both names exist; after a rename it stays false and there is no old name to
    // drop.
    bool linked = false;
};

class SaveMove {
  public:
    SaveMove(const fs::path& file, const fs::path& target) {
        for (const char* suffix : kCompanionSuffixes) {
            if (pathExists(withSuffix(file, suffix))) {
                entries_.push_back({withSuffix(file, suffix), withSuffix(target, suffix)});
            }
        }
        entries_.push_back({file, target});
    }

    // Companions first, the main file last, so a kept copy is whole once its main file is there.
    bool keepAll(std::string& error) {
        for (Entry& entry : entries_) {
            if (!keep(entry, error)) {
                undo();
                return false;
            }
        }
        return true;
    }

    // The main file's name first: from then on the save's name holds no save.
    void dropOldNames() {
        // With a main file, "-wal" and "-shm", steps 1 to 3 make the links and steps 4 to 6 remove
        // the main file, "-shm" and "-wal".
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (entry->linked) {
                steps_.next();
                ::unlink(entry->from.c_str());
            }
        }
    }

  private:
    bool keep(Entry& entry, std::string& error) {
        steps_.next();
        if (::link(entry.from.c_str(), entry.to.c_str()) == 0) {
            entry.linked = true;
            return true;
        }
        if (!linksUnsupported(errno)) {
            error = std::generic_category().message(errno);
            return false;
        }
        std::error_code failure;
        fs::rename(entry.from, entry.to, failure);
        error = failure.message();
        return !failure;
    }

    // Runs only before any old name is dropped, so a linked entry just loses its new name. An
    // unlinked one is moved back only if the new name exists and the old does not, which leaves
    // alone the entries never reached.
    void undo() {
        std::error_code ignored;
        for (Entry& entry : entries_) {
            if (entry.linked) {
                fs::remove(entry.to, ignored);
            } else if (pathExists(entry.to) && !pathExists(entry.from)) {
                fs::rename(entry.to, entry.from, ignored);
            }
        }
    }

    std::vector<Entry> entries_;
    MoveSteps steps_;
};

}  // namespace

std::optional<fs::path> moveSaveAside(const fs::path& file, const std::string& tag,
                                      std::string& error) {
    const fs::path target = freeName(file, tag);
    SaveMove move(file, target);
    if (!move.keepAll(error)) {
        return std::nullopt;
    }
    move.dropOldNames();
    return target;
}

}  // namespace cs
