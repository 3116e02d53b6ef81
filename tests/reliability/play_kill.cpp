// Plays the game headless from a long script and kills it with SIGKILL at a random moment, again
// and again on the same save folder, as a player whose phone drops the game mid-play. After every
// kill the save must open cleanly, pass SQLite's integrity check and hold exactly what it held
// before the run plus every write the run's transcript reported ("store KEY TYPE VALUE", printed
// once the write has committed) - or, when the kill fell between a commit and its lines, that and
// the writes that follow up to the end of that commit (a purchase commits several together),
// which a replay of the run from the same save confirms.
//
//   play_kill_test --kills N [--seed S] [--min-delay-ms MS] [--max-delay-ms MS] [--game EXE]
//
// Each run starts at a random part of the script (its "# -- part" lines) and goes round the loop.
// A first run, never killed, plays the script through; three quarters of its wall time is the
// longest kill delay unless --max-delay-ms says otherwise, 1 ms the shortest unless
// --min-delay-ms does. A replay that does not repeat its run fails the harness: the check
// above then proves nothing. One run in ten starts on a fresh save,
// and half of those are killed among the first start's own writes. --game runs another build of
// the game (say a sanitizer one) in place of the one built next to the harness.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "SaveFiles.h"
#include "play_kill_game.h"
#include "play_kill_save.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace cs::playkill;
using cs::reliability::copySave;

constexpr std::string_view kPartMarker = "# -- part";
constexpr int kFreshOneIn = 10;
// A fresh save's early kills fall within this long after the run's first output: its first save
// write, where the first start writes every stock key.
constexpr int kFirstWritesMs = 15;

struct Options {
    int kills = 0;
    unsigned seed = 1;
    int minDelayMs = 1;
    int maxDelayMs = 0;  // 0: three quarters of the first, whole run's wall time
    std::string game = CARSTUNTS_EXE;
};

struct Totals {
    int rounds = 0;
    int kills = 0;
    int finished = 0;  // runs that had played the whole script when the kill came
    int fresh = 0;
    int inFlight = 0;  // saves holding the commit after the transcript's last line
    int diverged = 0;  // replays that did not repeat the killed run's writes
    long reported = 0;
    long checked = 0;
    int failures = 0;
};

struct Harness {
    Options options;
    fs::path folder;
    std::vector<std::string> parts;
    Totals totals;
    SaveState state;  // what the save holds between runs

    fs::path save() const { return folder / "save"; }
    GameCommand command(const fs::path& saveDir) const {
        return {options.game, folder / "script.txt", saveDir, CARSTUNTS_GAME_CONFIG,
                folder / "stderr.txt"};
    }
};

void fail(Totals& totals, int round, const std::string& what) {
    ++totals.failures;
    std::fprintf(stderr, "round %d: %s\n", round, what.c_str());
}

std::string firstLineOf(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::vector<std::string> readParts(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> parts;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(kPartMarker)) {
            parts.emplace_back();
        }
        if (!parts.empty()) {
            parts.back() += line + "\n";
        }
    }
    return parts;
}

bool writeRotatedScript(const std::vector<std::string>& parts, std::size_t first,
                        const fs::path& file) {
    std::ofstream out(file, std::ios::trunc);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out << parts[(first + i) % parts.size()];
    }
    return static_cast<bool>(out.flush());
}

std::string describeDifference(const std::string& key, const SaveState& expected,
                               const SaveState& found) {
    const auto want = expected.find(key);
    const auto have = found.find(key);
    return key + ": reported " + (want != expected.end() ? want->second : "nothing") +
           ", the save holds " + (have != found.end() ? have->second : "nothing");
}

// The save holds writes the transcript had not shown: replays the run, unkilled, from the save it
// started on, and checks they are the ones that came next.
void confirmNextWrites(Harness& h, int round, const std::vector<SaveWrite>& reported,
                       SaveState expected, const SaveState& held, const std::string& difference) {
    const fs::path replaySave = h.folder / "replay";
    std::string error;
    std::optional<GameRun> replay;
    if (copySave(h.folder / "before", replaySave)) {
        replay = runGame(h.command(replaySave), std::nullopt, error);
    }
    const std::vector<SaveWrite> writes =
        replay ? reportedWrites(replay->output) : std::vector<SaveWrite>{};
    if (!replay || writes.size() <= reported.size() ||
        !std::equal(reported.begin(), reported.end(), writes.begin())) {
        ++h.totals.diverged;
        std::fprintf(stderr, "round %d: the replay did not repeat the run's writes; %s\n", round,
                     difference.c_str());
        return;
    }
    const SaveWrite& next = writes[reported.size()];
    for (auto write = writes.begin() + static_cast<std::ptrdiff_t>(reported.size());
         write != writes.end(); ++write) {
        apply({*write}, expected);
        if (differences(expected, held).empty()) {
            ++h.totals.inFlight;
            return;
        }
    }
    fail(h.totals, round,
         difference + "; the write after the last reported is " + next.key + " " + next.value);
}

void checkSave(Harness& h, int round, const GameRun& run) {
    const std::vector<SaveWrite> writes = reportedWrites(run.output);
    SaveState expected = h.state;
    apply(writes, expected);
    h.totals.reported += static_cast<long>(writes.size());
    h.totals.checked += static_cast<long>(expected.size());
    const SaveReading reading = readSaveAsLeft(h.save(), h.folder / "check");
    for (const std::string& problem : reading.problems) {
        fail(h.totals, round, problem);
    }
    const std::vector<std::string> keys = differences(expected, reading.state);
    const bool allHeld = std::all_of(keys.begin(), keys.end(),
                                     [&](const auto& key) { return reading.state.contains(key); });
    if (run.killed && !keys.empty() && allHeld) {
        confirmNextWrites(h, round, writes, expected, reading.state,
                          describeDifference(keys.front(), expected, reading.state));
    } else {
        for (const std::string& key : keys) {
            fail(h.totals, round, describeDifference(key, expected, reading.state));
        }
    }
    h.state = reading.state;
}

// One run of the game from part `first`: killed as `kill` plans, or played to its end.
void playRound(Harness& h, int round, std::size_t first, std::optional<KillPlan> kill) {
    if (!writeRotatedScript(h.parts, first, h.folder / "script.txt") ||
        !copySave(h.save(), h.folder / "before")) {
        fail(h.totals, round, "cannot write the run's script or keep its save");
        return;
    }
    std::string error;
    const std::optional<GameRun> run = runGame(h.command(h.save()), kill, error);
    ++h.totals.rounds;
    if (!run) {
        fail(h.totals, round, error);
        return;
    }
    if (run->killed) {
        ++h.totals.kills;
    } else if (exitedCleanly(*run)) {
        h.totals.finished += kill ? 1 : 0;
    } else {
        fail(h.totals, round,
             "the game stopped by itself (status " + std::to_string(run->status) +
                 "): " + firstLineOf(h.folder / "stderr.txt"));
    }
    checkSave(h, round, *run);
}

void startFresh(Harness& h) {
    std::error_code ignored;
    fs::remove_all(h.save(), ignored);
    h.state.clear();
    ++h.totals.fresh;
}

long millisecondsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
}

void printTotals(const Harness& h, long scriptMs, long wallMs) {
    const Totals& t = h.totals;
    std::printf(
        "play_kill: seed %u, script %ld ms, rounds %d, kills %d, finished before the kill %d, "
        "fresh saves %d, writes reported %ld, keys checked %ld, one commit beyond the transcript "
        "%d, replays diverged %d, failures %d, wall %.1f s\n",
        h.options.seed, scriptMs, t.rounds, t.kills, t.finished, t.fresh, t.reported, t.checked,
        t.inFlight, t.diverged, t.failures, static_cast<double>(wallMs) / 1000.0);
}

// Kills until `options.kills` runs were killed; a run that ends first counts as finished.
void killRounds(Harness& h, long scriptMs) {
    std::mt19937 random(h.options.seed);
    const long maxDelayMs = h.options.maxDelayMs > 0 ? h.options.maxDelayMs : scriptMs * 3 / 4;
    const int shortest = h.options.minDelayMs;
    std::uniform_int_distribution<int> delay(
        shortest, static_cast<int>(std::max<long>(maxDelayMs, shortest)));
    std::uniform_int_distribution<int> early(0, kFirstWritesMs);
    std::uniform_int_distribution<std::size_t> part(0, h.parts.size() - 1);
    std::uniform_int_distribution<int> draw(1, kFreshOneIn);
    std::bernoulli_distribution half(0.5);
    for (int round = 1; h.totals.kills < h.options.kills && round <= 2 * h.options.kills; ++round) {
        const bool fresh = draw(random) == 1;
        if (fresh) {
            startFresh(h);
        }
        const std::size_t first = part(random);
        const KillPlan kill =
            fresh && half(random) ? KillPlan{early(random), true} : KillPlan{delay(random), false};
        playRound(h, round, first, kill);
    }
}

int runHarness(const Options& options) {
    const auto folder = cs::test::makeTempFolder("carstunts-play-kill");
    if (!folder) {
        std::fprintf(stderr, "cannot create a temp folder\n");
        return 1;
    }
    Harness h{options, *folder, readParts(PLAY_KILL_SCRIPT), {}, {}};
    if (h.parts.empty()) {
        std::fprintf(stderr, "no \"%s\" lines in %s\n", kPartMarker.data(), PLAY_KILL_SCRIPT);
        return 1;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    startFresh(h);
    playRound(h, 0, 0, std::nullopt);
    const long scriptMs = millisecondsSince(wallStart);
    killRounds(h, scriptMs);
    printTotals(h, scriptMs, millisecondsSince(wallStart));
    std::error_code ignored;
    if (h.totals.failures == 0) {
        fs::remove_all(*folder, ignored);
    } else {
        std::fprintf(stderr, "the run's folder is kept: %s\n", folder->c_str());
    }
    const bool passed =
        h.totals.failures == 0 && h.totals.diverged == 0 && h.totals.kills == options.kills;
    return passed ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: play_kill_test --kills N [--seed S] [--min-delay-ms MS] "
                 "[--max-delay-ms MS] [--game EXE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    Options options;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const char* value = argv[i + 2];
        if (args[i] == "--kills") {
            options.kills = std::atoi(value);
        } else if (args[i] == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        } else if (args[i] == "--min-delay-ms") {
            options.minDelayMs = std::atoi(value);
        } else if (args[i] == "--max-delay-ms") {
            options.maxDelayMs = std::atoi(value);
        } else if (args[i] == "--game") {
            options.game = value;
        } else {
            return usage();
        }
    }
    if (options.kills <= 0 || options.minDelayMs < 1 || options.maxDelayMs < 0 ||
        args.size() % 2 != 0) {
        return usage();
    }
    return runHarness(options);
}
