/*
 * Loads a recorded run, plays its controls again through a DrivenRun and tells whether it ended
 * the same way. loadReplay reads, decodes and checks the file, so the later steps can count on a
 * level and car in range. replayedOptions sets up the same run, playToEnd feeds it the recorded
 * frames, and the comparison sets the new result against the recorded one. The steps before and
 * after playing are separate functions, so another host can use them too.
 */
#include "app/host/ReplayRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <vector>

#include "app/host/DrivenRun.h"
#include "engine/TextEscape.h"

namespace cs {

namespace {

// Far above the longest run's replay.
constexpr std::uintmax_t kLargestReplay = 16 * 1024 * 1024;

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& file, std::string& problem) {
    std::error_code error;
    // Tested first because on some platforms a folder opens as a stream and fails only when it is
    // read.
    if (std::filesystem::is_directory(file, error)) {
        problem = "a folder, not a replay";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    char buffer[4096];
    // The last block usually falls short, which makes read fail although gcount still holds its
    // bytes. A file of 5000 bytes comes as 4096, then 904, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        // Tested after each block, so an endless or huge file is given up at most one block past
        // the limit.
        if (bytes.size() > kLargestReplay) {
            problem = "too large for a replay";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

// What the game has not got among the replay's level and car, or nothing.
std::string missingContent(const Replay& replay) {
    // Levels count from 1 and cars from 0, hence the different bounds in the two tests.
    if (replay.level < 1 || replay.level > kDriveLevels) {
        return std::string("its level ") + (replay.impossible ? "imp:" : "gt:") +
               std::to_string(replay.level) + " does not exist (levels are 1 to " +
               std::to_string(kDriveLevels) + ")";
    }
    if (replay.car < 0 || replay.car >= kDriveCars) {
        return "its car " + std::to_string(replay.car) + " does not exist (cars are 0 to " +
               std::to_string(kDriveCars - 1) + ")";
    }
    return {};
}

// Reads like "finished at 41.250 s, 3 stars, 0 resets".
std::string describe(const RunResult& result) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", static_cast<double>(result.time));
    return std::string(result.finished ? "finished" : "not finished") + " at " + time + " s, " +
           std::to_string(result.stars) + " stars, " + std::to_string(result.resets) + " resets";
}

}  // namespace

std::optional<Replay> loadReplay(const std::string& file, std::ostream& err) {
    std::string problem;
    std::optional<Replay> replay;
    if (const auto bytes = readBytes(file, problem)) {
        replay = decodeReplay(*bytes, problem);
    }
    if (replay) {
        // From here an empty problem means the replay can be played: missingContent returns an
        // empty text when level and car exist.
        problem = missingContent(*replay);
    }
    if (!problem.empty()) {
        err << "replay: " << escapeControls(file) << ": " << problem << "\n";
        return std::nullopt;
    }
    return replay;
}

// Seed and tuning are copied along with level and car, because the recorded controls only lead to
// the same end in a run set up the same way.
DriveOptions replayedOptions(const Replay& replay) {
    DriveOptions options;
    options.impossible = replay.impossible;
    options.level = replay.level;
    options.car = replay.car;
    options.seed = replay.seed;
    options.tuning = replay.tuning;
    return options;
}

RunResult playToEnd(DrivenRun& run, const Replay& replay) {
    // Read once before the loop, so a replay without frames still gives a result, that of the
    // start.
    DriveTelemetry now = run.read();
    for (std::size_t frame = 0; frame < replay.frames.size(); ++frame) {
        // No time limit is set here: the number of recorded frames already bounds the run. A run
        // that ends early leaves the remaining frames unused.
        if (runIsOver(now, std::numeric_limits<double>::infinity())) {
            break;
        }
        run.step(replayControls(replay, frame));
        now = run.read();
    }
    return run.result(now);
}

std::string endComparison(const Replay& replay, const RunResult& replayed) {
    if (replayed == replay.result) {
        return "the run ended as recorded: " + describe(replayed);
    }
    // The description rounds times to a thousandth and leaves out the end pose, so two different
    // results can read alike. The closing words tell when the car's pose is what differs.
    return "the run did not end as recorded: recorded " + describe(replay.result) +
           "; played again " + describe(replayed) +
           (replayed.endPose != replay.result.endPose ? ", the car elsewhere" : "");
}

int compareResult(const Replay& replay, const RunResult& replayed, std::ostream& err) {
    if (replayed == replay.result) {
        return 0;
    }
    err << "replay: " << endComparison(replay, replayed) << "\n";
    return 1;
}

int runReplayHeadless(const std::string& file, std::ostream& out, std::ostream& err) {
    const std::optional<Replay> replay = loadReplay(file, err);
    if (!replay) {
        return 2;
    }
    const std::unique_ptr<DrivenRun> run = DrivenRun::start(replayedOptions(*replay), err);
    if (run == nullptr) {
        return 2;
    }
    const RunResult result = playToEnd(*run, *replay);
    // The result line goes out before the comparison, so it is printed for a run that differs as
    // well.
    printDone(out, result);
    return compareResult(*replay, result, err);
}

}  // namespace cs
