#pragma once

#include <iosfwd>
#include <vector>

#include "app/host/DriveCommandLine.h"
#include "engine/replay/ControlSteps.h"
#include "engine/replay/ReplayFile.h"

namespace cs {

class DrivenRun;

// The controls `drive` gave each frame, kept for the run's replay when one was asked for
// (`--record`), and the replay written when the run ends.
class DriveRecording {
  public:
    explicit DriveRecording(const DriveOptions& options);
    void add(const ControlSteps& steps);
    // Writes the replay, if asked for; false, with one line on `err`, when it cannot.
    bool write(const DrivenRun& run, const RunResult& result, std::ostream& err);

  private:
    const DriveOptions& options_;
    std::vector<ControlSteps> frames_;
};

}  // namespace cs
