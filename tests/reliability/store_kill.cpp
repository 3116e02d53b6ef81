// Kills a process that is writing the save with SIGKILL, again and again on the same save
// folder, and checks after every kill that the file opens cleanly and holds every write that
// had returned before the kill.
//
//   store_kill_test --kills N [--seed S]   parent: run N kill rounds in a fresh temp folder
//   store_kill_test --child DIR            child: write to the save in DIR until killed

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ChildProcess.h"
#include "SaveFiles.h"
#include "engine/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The integer keys are k0 to k63; the counter runs on past them, so a long run overwrites each key
// many times.
constexpr int kCounterKeys = 64;
constexpr const char* kFloatKey = "speed";
constexpr const char* kTextKey = "name";

// ---- child ----

void writeLine(const std::string& line) {
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(1, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ::_exit(3);
        }
        done += static_cast<std::size_t>(n);
    }
}

// Every key carries the write counter, so a later write of any key holds a larger number.
std::int64_t highestCounter(const cs::PreferenceStore& store) {
    std::int64_t highest = static_cast<std::int64_t>(store.getFloat(kFloatKey));
    highest = std::max<std::int64_t>(highest, std::atoll(store.getString(kTextKey).c_str()));
    for (int i = 0; i < kCounterKeys; ++i) {
        highest = std::max<std::int64_t>(highest, store.getInt("k" + std::to_string(i)));
    }
    return highest;
}

// Continues the counter from the save the last kill left, then writes without end. Each "ack" line
// goes out only after its setter has returned, which is what lets the parent demand that value
// after the kill. Returning at all means a problem, and runAndKill reports it as a child that
// ended on its own.
int runChild(const fs::path& dir) {
    std::vector<std::string> problems;
    cs::LogFn log = [&problems](std::string line) { problems.push_back(std::move(line)); };
    cs::PreferenceStore store(cs::openSqliteBackend(dir, log), log);
    if (!problems.empty()) {
        writeLine("problem " + problems.front() + "\n");
        return 2;
    }
    // One key per run, so the save grows from kill to kill like a player's save does.
    const std::int64_t first = highestCounter(store) + 1;
    const std::string runKey = "run" + std::to_string(first);
    // The value starts with its number and a space, so atoll in storedCounter reads the number and
    // stops before the 200 filler letters.
    store.setString(runKey, std::to_string(first) + " " + std::string(200, 'r'));
    writeLine("ack " + runKey + " " + std::to_string(first) + "\n");
    for (std::int64_t counter = first + 1;; ++counter) {
        const auto value = static_cast<std::int32_t>(counter);
        std::string key;
        // Sevens are tested first: 77 goes to the float key although 11 divides it too, 22 goes to
        // the text key, and 65 goes to k1. storedCounter has to read each key with the type chosen
        // here.
        if (counter % 7 == 0) {
            key = kFloatKey;
            store.setFloat(key, static_cast<float>(value));
        } else if (counter % 11 == 0) {
            key = kTextKey;
            store.setString(key, std::to_string(value));
        } else {
            key = "k" + std::to_string(counter % kCounterKeys);
            store.setInt(key, value);
        }
        if (!store.durable()) {
            writeLine("problem a write was refused\n");
            return 2;
        }
        writeLine("ack " + key + " " + std::to_string(value) + "\n");
    }
}

// ---- parent ----

struct Totals {
    int kills = 0;
    long acks = 0;
    long checks = 0;
    int failures = 0;
};

void fail(Totals& totals, int round, const std::string& what) {
    ++totals.failures;
    std::fprintf(stderr, "round %d: %s\n", round, what.c_str());
}

// Starts the child, kills it after `delayMs`, reaps it and returns everything it printed.
std::optional<std::string> runAndKill(const std::string& self, const fs::path& dir, int delayMs,
                                      std::string& error) {
    const std::string dirText = dir.string();
    const auto child = cs::reliability::startChild(
        [&self, &dirText](int out) {
            ::dup2(out, 1);
            ::close(out);
            // The program image comes from /proc/self/exe, so the child is this same binary
            // whatever argv[0] says; self only fills the child's argv[0].
            char* const args[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--child"),
                                  const_cast<char*>(dirText.c_str()), nullptr};
            ::execv("/proc/self/exe", args);
        },
        error);
    if (!child) {
        return std::nullopt;
    }
    std::string output;
    // The result is not needed: a child that ended early stays unreaped until waitForChild, so its
    // pid cannot have been reused when the kill is sent, and the status check below tells the two
    // cases apart.
    cs::reliability::readFromChild(child->output, output, cs::reliability::after(delayMs));
    ::kill(child->pid, SIGKILL);
    const int status = cs::reliability::waitForChild(child->pid);
    // Data in a pipe outlives its writer, so this picks up acknowledgements sent between the
    // deadline and the kill. Without it those writes would go unchecked.
    cs::reliability::readFromChild(child->output, output, std::nullopt);
    ::close(child->output);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        error = "child ended on its own (status " + std::to_string(status) + "): " + output;
        return std::nullopt;
    }
    return output;
}

// Records the acknowledged values; a line cut by the kill never reached the parent whole.
long collectAcks(const std::string& output, std::map<std::string, std::int64_t>& acked) {
    long count = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = output.substr(start, end - start);
        char key[64];
        long long value = 0;
        // The width 63 leaves room for the terminator in key. "ack k5 69" sets acked["k5"] to 69,
        // replacing any earlier value; other lines do not match and are not counted.
        if (std::sscanf(line.c_str(), "ack %63s %lld", key, &value) == 2) {
            acked[key] = value;
            ++count;
        }
    }
    return count;
}

// Reads a key back with the getter that matches the setter runChild used, and reduces it to the
// counter it carries.
std::int64_t storedCounter(const cs::PreferenceStore& store, const std::string& key) {
    if (key == kFloatKey) {
        return static_cast<std::int64_t>(store.getFloat(key));
    }
    if (key == kTextKey || key.starts_with("run")) {
        return std::atoll(store.getString(key).c_str());
    }
    return store.getInt(key);
}

// Compares the save with the acknowledgements of all rounds so far, so a write lost in a later
// round is noticed too. Problems are counted and the check goes on, except when the save cannot be
// copied.
void checkSave(const fs::path& save, const fs::path& dir,
               const std::map<std::string, std::int64_t>& acked, int round, Totals& totals) {
    // Once anything has been acknowledged, a missing save is no longer excused.
    if (acked.empty() && !fs::exists(save / cs::kSaveFileName)) {
        return;  // killed before the first write created the save
    }
    // A copy, so the check's clean close does not checkpoint the real save: the next child
    // starts from exactly what the kill left.
    if (!cs::reliability::copySave(save, dir)) {
        fail(totals, round, "cannot copy the save for checking");
        return;
    }
    const std::string integrity = cs::reliability::integrityCheck(dir / cs::kSaveFileName);
    if (integrity != "ok") {
        fail(totals, round, "integrity_check: " + integrity);
    }
    std::vector<std::string> lines;
    cs::PreferenceStore store(
        cs::openSqliteBackend(dir, [&lines](std::string line) { lines.push_back(line); }), {});
    for (const std::string& line : lines) {
        fail(totals, round, "opening logged: " + line);
    }
    for (const auto& [key, value] : acked) {
        ++totals.checks;
        const std::int64_t stored = storedCounter(store, key);
        // A larger value is fine, because the child may have been killed after a write but before
        // its acknowledgement. With k5 acknowledged at 69, a stored 197 passes and a stored 5
        // fails.
        if (stored < value) {
            fail(totals, round,
                 key + " holds " + std::to_string(stored) + ", acknowledged " +
                     std::to_string(value));
        }
    }
}

// Runs the rounds one after another on the same folder and the same acked map, so each child
// builds on what the previous kill left.
int runParent(const std::string& self, int kills, unsigned seed) {
    const auto runFolder = cs::test::makeTempFolder("carstunts-kill");
    if (!runFolder) {
        std::fprintf(stderr, "cannot create a temp folder: %s\n", std::strerror(errno));
        return 1;
    }
    const fs::path dir = *runFolder / "save";
    std::mt19937 random(seed);
    // Kill delays are 1 to 40 ms, drawn from the seed that the summary prints; the same seed gives
    // the same delays, though not the same point in the child's work.
    std::uniform_int_distribution<int> delay(1, 40);
    std::map<std::string, std::int64_t> acked;
    Totals totals;
    for (int round = 1; round <= kills; ++round) {
        std::string error;
        const auto output = runAndKill(self, dir, delay(random), error);
        if (!output) {
            fail(totals, round, error);
            // Ending early leaves totals.kills below kills, which alone makes the final result a
            // failure.
            break;
        }
        ++totals.kills;
        totals.acks += collectAcks(*output, acked);
        checkSave(dir, *runFolder / "check", acked, round, totals);
    }
    std::error_code ignored;
    const auto bytes = fs::file_size(dir / cs::kSaveFileName, ignored);
    std::printf(
        "store_kill: seed %u, kills %d, acks %ld, checks %ld, keys %zu, save %ju bytes, "
        "failures %d\n",
        seed, totals.kills, totals.acks, totals.checks, acked.size(),
        static_cast<std::uintmax_t>(bytes), totals.failures);
    fs::remove_all(*runFolder, ignored);
    return totals.failures == 0 && totals.kills == kills ? 0 : 1;
}

int usage() {
    std::fprintf(stderr, "usage: store_kill_test --kills N [--seed S] | --child DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Tested before the option loop, which would reject --child as an unknown flag.
    if (args.size() == 2 && args[0] == "--child") {
        return runChild(fs::path(args[1]));
    }
    int kills = 0;
    unsigned seed = 1;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--kills") {
            // args leaves out the program name, so the value at args[i + 1] is argv[i + 2].
            kills = std::atoi(argv[i + 2]);
        } else if (args[i] == "--seed") {
            seed = static_cast<unsigned>(std::strtoul(argv[i + 2], nullptr, 10));
        } else {
            return usage();
        }
    }
    // A missing --kills, or a value atoi reads as 0, ends here, as does a flag without its value,
    // which leaves an odd number of arguments.
    if (kills <= 0 || args.size() % 2 != 0) {
        return usage();
    }
    return runParent(argv[0], kills, seed);
}
