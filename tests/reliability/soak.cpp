// Plays many short races and scene changes in one game, on a save on disk, and checks that
// neither the process's memory nor the save grows with the number of races once the game has
// warmed up (every level raced once, every scene built once).
//
//   soak_test --races N [--warmup W]
//
// Each race opens a level (GT and Impossible in turn, every level of a set in order), ends it
// at once by touching the finish, claims the payout and then opens one of the menu scenes.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "app/host/GameSession.h"
#include "app/host/ScriptParser.h"
#include "app/host/ScriptRunner.h"
#include "engine/PreferenceStore.h"
#include "engine/Transcript.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevelsPerSet = 15;
// Both sets of levels raced three times: by then every key the races write exists, every scene
// has been built and the allocator's heap has grown to what the largest stunt roads' meshes,
// built and freed race after race, ask of it (it settles in the third round).
constexpr int kDefaultWarmup = 2 * kLevelsPerSet * 3;
// Growth allowed after warm-up: allocator slack, not a leak of a scene or a race per round.
constexpr long long kResidentSlackBytes = 4LL << 20;
constexpr long long kSaveSlackBytes = 16LL << 10;
// SQLite checkpoints the log at 1000 pages; the log file is reused, so it never gets larger
// than that many pages (4 KiB and a 24-byte frame header each) plus a little.
constexpr long long kWalLimitBytes = 1100LL * (4096 + 24);

constexpr std::array<const char*, 6> kMenuScenes = {
    "Main", "ModeSelection", "LevelSelction", "LevelSelctionImpossibe", "FreeMode", "Main"};

constexpr const char* kSetup = R"(store speed0 int 100
store accel0 int 20000
store ADD int 1
store TutStates int 16
store Unlock int 14
store Unlock1 int 14
)";

struct Options {
    int races = 200;
    int warmup = kDefaultWarmup;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--races" && value > 0) {
            options.races = value;
        } else if (flag == "--warmup" && value > 0) {
            options.warmup = value;
        } else {
            return false;
        }
    }
    if (argc % 2 == 0) {
        return false;
    }
    if (options.warmup >= options.races) {
        options.warmup = options.races / 2;
    }
    return true;
}

long long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long totalPages = 0;
    long long residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE);
}

long long fileBytes(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<long long>(size);
}

bool runScript(cs::GameSession& session, const std::string& text) {
    std::string error;
    const auto commands = cs::parseScript(text, error);
    if (!commands) {
        std::cerr << "soak: bad script: " << error << "\n";
        return false;
    }
    std::ostringstream dumps;
    cs::ScriptRunner runner(session, dumps, std::cerr);
    return runner.run(*commands) == 0;
}

struct Sample {
    long long resident = 0;
    long long save = 0;
    long long wal = 0;
    std::size_t transcript = 0;
    std::size_t objects = 0;
};

// Samples on the main menu, so the objects of one sample compare with another's.
Sample sample(cs::GameSession& session, const fs::path& folder) {
    runScript(session, "load Main\nwait 0.5\n");
    const fs::path save = folder / cs::kSaveFileName;
    return {residentBytes(), fileBytes(save), fileBytes(save.string() + "-wal"),
            session.engine().transcript().entries().size(), session.engine().objects().liveCount()};
}

void print(const std::string& when, const Sample& s, double seconds) {
    std::printf(
        "%-10s %7.1f s  rss %6.1f MiB  save %7lld B  wal %8lld B  transcript %6zu  "
        "objects %5zu\n",
        when.c_str(), seconds, static_cast<double>(s.resident) / (1 << 20), s.save, s.wal,
        s.transcript, s.objects);
}

std::string raceScript(int race) {
    const bool impossible = (race / kLevelsPerSet) % 2 == 1;
    const int level = race % kLevelsPerSet;
    const char* scene = impossible ? "ImpossibleStunts" : "LevelsScene";
    const char* key = impossible ? "SelectedLevel1" : "SelectedLevel";
    const char* menu = kMenuScenes[static_cast<std::size_t>(race) % kMenuScenes.size()];
    return std::string("store ") + key + " int " + std::to_string(level) + "\nload " + scene +
           "\nwait 0.5\ntouch tag:Finish\nwait 2.6\nexpect active completePanel\npress Claim\n" +
           "wait 1.2\nload " + menu + "\nwait 0.5\n";
}

// Leaks are LeakSanitizer's to find under AddressSanitizer, whose quarantine holds freed memory
// and so makes the resident size meaningless as a bound.
constexpr bool kResidentBoundHolds =
#if defined(__SANITIZE_ADDRESS__)
    false;
#else
    true;
#endif

int verdict(const Sample& warm, const Sample& end) {
    int failures = 0;
    if (kResidentBoundHolds && end.resident - warm.resident > kResidentSlackBytes) {
        std::fprintf(stderr, "soak: memory grew by %lld B after warm-up (allowed %lld)\n",
                     end.resident - warm.resident, kResidentSlackBytes);
        ++failures;
    }
    if (end.save - warm.save > kSaveSlackBytes) {
        std::fprintf(stderr, "soak: the save grew by %lld B after warm-up (allowed %lld)\n",
                     end.save - warm.save, kSaveSlackBytes);
        ++failures;
    }
    if (end.objects != warm.objects) {
        std::fprintf(stderr, "soak: the main menu holds %zu objects, %zu after warm-up\n",
                     end.objects, warm.objects);
        ++failures;
    }
    if (end.transcript > 2 * cs::Transcript::kKeptEntries) {
        std::fprintf(stderr, "soak: the transcript holds %zu entries (allowed %zu)\n",
                     end.transcript, 2 * cs::Transcript::kKeptEntries);
        ++failures;
    }
    if (end.wal > kWalLimitBytes) {
        std::fprintf(stderr, "soak: the save's log is %lld B (allowed %lld)\n", end.wal,
                     kWalLimitBytes);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

int soak(const Options& options) {
    cs::test::TempFolder folder("carstunts-soak");
    cs::SessionOptions sessionOptions;
    sessionOptions.saveDirectory = folder.path();
    cs::GameSession session(std::move(sessionOptions));
    session.boot();
    session.frame();
    if (!runScript(session, kSetup)) {
        return 1;
    }
    const auto began = std::chrono::steady_clock::now();
    const auto seconds = [&began] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    print("start", sample(session, folder.path()), seconds());
    const int reportEvery = std::max(options.races / 10, 1);
    Sample warm;
    for (int race = 1; race <= options.races; ++race) {
        if (!runScript(session, raceScript(race - 1))) {
            std::fprintf(stderr, "soak: race %d did not finish\n", race);
            return 1;
        }
        if (race == options.warmup) {
            warm = sample(session, folder.path());
            print("warm", warm, seconds());
        } else if (race % reportEvery == 0 && race < options.races) {
            print("race " + std::to_string(race), sample(session, folder.path()), seconds());
        }
    }
    const Sample end = sample(session, folder.path());
    const double wall = seconds();
    print("end", end, wall);
    std::printf("%d races in %.1f s wall (%.2f ms a race), %.0f s of game time\n", options.races,
                wall, 1000.0 * wall / options.races,
                session.engine().time().realtimeSinceStartup());
    return verdict(warm, end);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: soak_test [--races N] [--warmup W]\n");
        return 2;
    }
    return soak(options);
}
