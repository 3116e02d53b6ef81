#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/replay/ControlSteps.h"
#include "engine/replay/ReplayFile.h"
#include "engine/replay/ReplayInputs.h"
#include "race/GhostTrackRecorder.h"

namespace cs {

class CarRecovery;
class CarTouchInput;
class RaycastCar;

// Records the controls the race's car is given each frame (after the keys, the touch controls,
// the pad or the autopilot are mixed into it), and when the car crosses the finish, offers the
// run, with its ghost, to the records (RaceRecords) and keeps it to be watched again. Frames are
// recorded as `carstunts drive` takes them: the controls the physics of each frame reads, from the
// first frame of the race scene.
class RaceRecorder : public Behaviour<RaceRecorder> {
  public:
    using Behaviour::Behaviour;

    // Ten minutes of frames are kept; a longer run is not recorded.
    static constexpr std::size_t kMostFrames = 10 * 60 * 60;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // The run as recorded once the car crossed the finish; nothing before, and for a run that
    // cannot be played again the same (paused, slowed, revived or too long).
    const Replay* finishedRun() const { return finished_ ? &*finished_ : nullptr; }

  private:
    void record();
    void finish();
    GhostTrack ghostOf(const Replay& replay);

    Ref<RaycastCar> car_;
    Ref<CarRecovery> recovery_;
    Ref<CarTouchInput> touch_;
    int requestsSeen_ = 0;
    bool done_ = false;
    std::vector<ControlSteps> frames_;
    std::vector<ExactInputs> exact_;
    GhostTrackRecorder ghost_;
    std::optional<Replay> finished_;
};

}  // namespace cs
