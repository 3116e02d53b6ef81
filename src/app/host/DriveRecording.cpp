/*
 * Collects the control steps of each driven frame and writes them as a replay at the end, doing
 * nothing when no recording was asked for.
 */
#include "app/host/DriveRecording.h"

#include <ostream>
#include <string>

#include "app/host/DrivenRun.h"
#include "platform/AtomicFile.h"

namespace cs {

namespace {

constexpr double kIntroSeconds = 10;  // more than any level's intro
constexpr double kFramesPerSecond = 60;

}  // namespace

// Keeps a reference to `options`, which must outlive this object. Room is reserved up front: 180
// seconds give (180 + 10) * 60 = 11400 frames.
DriveRecording::DriveRecording(const DriveOptions& options) : options_(options) {
    if (options.recordFile) {
        frames_.reserve(
            static_cast<std::size_t>((options.maxSeconds + kIntroSeconds) * kFramesPerSecond));
    }
}

void DriveRecording::add(const ControlSteps& steps) {
    if (options_.recordFile) {
        frames_.push_back(steps);
    }
}

bool DriveRecording::write(const DrivenRun& run, const RunResult& result, std::ostream& err) {
    if (!options_.recordFile) {
        return true;
    }
    Replay replay;
    replay.impossible = options_.impossible;
    replay.level = options_.level;
    replay.car = options_.car;
    replay.tuning = run.tuning();
    replay.seed = options_.seed;
    replay.result = result;
    // Moves the frames out, so a recording can be written only once.
    replay.frames = std::move(frames_);
    std::string problem;
    if (!writeFileAtomically(*options_.recordFile, encodeReplay(replay), problem)) {
        err << "drive: cannot write the replay " << *options_.recordFile << ": " << problem << "\n";
        return false;
    }
    return true;
}

}  // namespace cs
