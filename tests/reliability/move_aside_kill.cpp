// Kills the game with SIGKILL at each step of moving a damaged or newer save aside (the game ends
// itself at the step CARSTUNTS_KILL_AT_SAVE_MOVE_STEP names), starts it again, and checks that a
// kept copy of the save holds every row the save had committed, those still in its log included.
//
//   move_aside_kill_test --kills N [--seed S] [--game EXE]
//
// Each round builds a save whose last commits (the damage among them) are still in its log, as a
// killed game leaves it: its table turned keyless (damaged), or a newer format version. The kill
// step goes round from the first step of the move to the last; a run that ends without being
// killed closes the round of steps.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "ChildProcess.h"
#include "engine/PreferenceStore.h"
#include "engine/SaveMoveAside.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using Row = std::tuple<std::string, int, std::string>;  // key, kind, value as text
using Rows = std::set<Row>;

// What makes the game move the save aside, committed last, into the log.
struct Flaw {
    const char* name;
    const char* sql;
};

constexpr Flaw kFlaws[] = {
    {"damaged",
     "CREATE TABLE loose(key, kind, value); INSERT INTO loose SELECT * FROM prefs;"
     "DROP TABLE prefs; ALTER TABLE loose RENAME TO prefs;"},
    {"newer-version", "PRAGMA user_version = 2;"},
};

bool exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string rowSql(const Row& row) {
    const auto& [key, kind, value] = row;
    const std::string quoted = kind == 2 ? "'" + value + "'" : value;
    return "INSERT INTO prefs VALUES('" + key + "', " + std::to_string(kind) + ", " + quoted + ");";
}

Rows makeRows(std::mt19937& random, int count) {
    std::uniform_int_distribution<int> number(-1000000, 1000000);
    Rows rows;
    for (int i = 0; i < count; ++i) {
        const int kind = i % 3;
        const std::string value = kind == 0   ? std::to_string(number(random))
                                  : kind == 1 ? std::to_string(number(random)) + ".5"
                                              : "text" + std::to_string(number(random));
        rows.emplace("key" + std::to_string(i), kind, value);
    }
    return rows;
}

// Writes the rows in `dir`: the first `checkpointed` of them into the file, the rest and the flaw
// into its log, one commit each, and copies the files to `save` before the connection closes:
// the save as a killed game leaves it.
bool buildSave(const fs::path& dir, const Rows& rows, std::size_t checkpointed, const Flaw& flaw,
               const fs::path& save) {
    std::error_code error;
    fs::remove_all(dir, error);
    fs::remove_all(save, error);
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open((dir / cs::kSaveFileName).c_str(), &db) == SQLITE_OK &&
              exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;") &&
              exec(db,
                   "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"
                   " WITHOUT ROWID; PRAGMA user_version = 1;");
    std::size_t written = 0;
    for (const Row& row : rows) {
        ok = ok && exec(db, rowSql(row));
        if (++written == checkpointed) {
            ok = ok && exec(db, "PRAGMA wal_checkpoint(TRUNCATE);");
        }
    }
    ok = ok && exec(db, flaw.sql);
    fs::create_directories(save, error);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string name = std::string(cs::kSaveFileName) + suffix;
        fs::copy_file(dir / name, save / name, error);
        ok = ok && !error;
    }
    sqlite3_close(db);
    return ok;
}

// Runs the game on `save` for no frames; `killAt` > 0 asks it to end itself at that step.
int runGame(const std::string& game, const fs::path& save, int killAt, std::string& error) {
    const std::string saveText = save.string();
    const std::string step = std::to_string(killAt);
    const auto child = cs::reliability::startChild(
        [&](int out) {
            ::dup2(out, 1);
            ::dup2(out, 2);
            if (killAt > 0) {
                ::setenv(std::string(cs::kKillAtMoveStepVariable).c_str(), step.c_str(), 1);
            }
            const char* args[] = {
                game.c_str(), "play",           "--headless", "--seconds",      "0",
                "--save",     saveText.c_str(), "--config",   CARSTUNTS_CONFIG, nullptr};
            ::execv(game.c_str(), const_cast<char* const*>(args));
        },
        error);
    if (!child) {
        return -1;
    }
    std::string output;
    cs::reliability::readFromChild(child->output, output, std::nullopt);
    ::close(child->output);
    return cs::reliability::waitForChild(child->pid);
}

// Every row of the prefs table in the kept copy `file` and its log, read from a copy of them.
Rows keptRows(const fs::path& file, const fs::path& scratch) {
    std::error_code error;
    fs::remove_all(scratch, error);
    fs::create_directories(scratch, error);
    const fs::path copy = scratch / cs::kSaveFileName;
    fs::copy_file(file, copy, error);
    if (fs::exists(file.string() + "-wal")) {
        fs::copy_file(file.string() + "-wal", copy.string() + "-wal", error);
    }
    Rows rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &statement, nullptr) ==
            SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows.emplace(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                         sqlite3_column_int(statement, 1),
                         reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// The kept copies in `save`: names "progress.db.<tag>-..." without the companions.
std::vector<fs::path> keptCopies(const fs::path& save) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(save)) {
        const std::string name = entry.path().filename().string();
        const bool companion =
            name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with(std::string(cs::kSaveFileName) + ".") && !companion) {
            kept.push_back(entry.path());
        }
    }
    return kept;
}

struct Totals {
    int rounds = 0;
    int kills = 0;
    int completed = 0;  // runs whose move had fewer steps than the kill step
    long rows = 0;
    long logRows = 0;  // of them, rows only the log held
    int failures = 0;
};

struct Harness {
    std::string game;
    fs::path folder;
    std::mt19937 random;
    Totals totals;
};

void fail(Totals& totals, int round, const std::string& what) {
    ++totals.failures;
    std::fprintf(stderr, "round %d: %s\n", round, what.c_str());
}

// One round: a fresh flawed save, the game killed at `step`, started again, the kept copy read.
// False when the game was not killed: its move has fewer steps.
bool playRound(Harness& h, int round, const Flaw& flaw, int step) {
    const fs::path save = h.folder / "save";
    std::uniform_int_distribution<int> count(20, 300);
    const Rows rows = makeRows(h.random, count(h.random));
    std::uniform_int_distribution<std::size_t> split(0, rows.size() - 1);
    const std::size_t checkpointed = split(h.random);
    if (!buildSave(h.folder / "build", rows, checkpointed, flaw, save)) {
        fail(h.totals, round, "cannot build the save");
        return false;
    }
    ++h.totals.rounds;
    h.totals.rows += static_cast<long>(rows.size());
    h.totals.logRows += static_cast<long>(rows.size() - checkpointed);
    std::string why;
    const int status = runGame(h.game, save, step, why);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    (killed ? h.totals.kills : h.totals.completed) += 1;
    const int again = runGame(h.game, save, 0, why);
    if (!WIFEXITED(again) || WEXITSTATUS(again) != 0) {
        fail(h.totals, round, "the game did not start again after the kill: " + why);
    }
    bool whole = false;
    for (const fs::path& kept : keptCopies(save)) {
        const Rows found = keptRows(kept, h.folder / "check");
        whole = whole || std::includes(found.begin(), found.end(), rows.begin(), rows.end());
    }
    if (!whole) {
        fail(h.totals, round,
             std::string(flaw.name) + " save killed at step " + std::to_string(step) +
                 ": no kept copy holds all its " + std::to_string(rows.size()) + " rows");
    }
    return killed;
}

int runHarness(const std::string& game, int kills, unsigned seed) {
    const auto folder = cs::test::makeTempFolder("carstunts-move-kill");
    if (!folder) {
        std::fprintf(stderr, "cannot create a temp folder\n");
        return 1;
    }
    Harness h{game, *folder, std::mt19937(seed), {}};
    int maxSteps = 0;
    for (int round = 1, step = 1, flaw = 0; h.totals.kills < kills && round <= 2 * kills; ++round) {
        if (playRound(h, round, kFlaws[flaw], step)) {
            maxSteps = std::max(maxSteps, step++);
        } else {
            step = 1;
            flaw = (flaw + 1) % static_cast<int>(std::size(kFlaws));
        }
    }
    std::printf(
        "move_aside_kill: seed %u, rounds %d, kills %d (steps 1 to %d), moves completed %d, "
        "rows %ld (%ld only in the log), failures %d\n",
        seed, h.totals.rounds, h.totals.kills, maxSteps, h.totals.completed, h.totals.rows,
        h.totals.logRows, h.totals.failures);
    std::error_code ignored;
    if (h.totals.failures == 0) {
        fs::remove_all(*folder, ignored);
    } else {
        std::fprintf(stderr, "the run's folder is kept: %s\n", folder->c_str());
    }
    return h.totals.failures == 0 && h.totals.kills == kills ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    int kills = 0;
    unsigned seed = 1;
    std::string game = CARSTUNTS_EXE;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--kills") {
            kills = std::atoi(argv[i + 2]);
        } else if (args[i] == "--seed") {
            seed = static_cast<unsigned>(std::strtoul(argv[i + 2], nullptr, 10));
        } else if (args[i] == "--game") {
            game = argv[i + 2];
        } else {
            kills = 0;
            break;
        }
    }
    if (kills <= 0 || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: move_aside_kill_test --kills N [--seed S] [--game EXE]\n");
        return 2;
    }
    return runHarness(game, kills, seed);
}
