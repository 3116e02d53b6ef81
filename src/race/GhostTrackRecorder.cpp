/*
 * Builds a ghost track while the car drives: `start` sets up the lists, `sample` fills them frame
 * by frame, and `finish` stamps the time and moves the track out, so it comes last.
 */
#include "race/GhostTrackRecorder.h"

#include "engine/Engine.h"
#include "race/CheckpointOrder.h"
#include "race/GamePlayController.h"

namespace cs {

void GhostTrackRecorder::start(Engine& engine, const GameObject& car) {
    car_ = &car;
    const GamePlayController* race = GamePlayController::instance(engine);
    if (const LineGeometry* line = race != nullptr ? race->setup.drivingLine() : nullptr) {
        checkpoints_ = checkpointsAlongLine(engine, *line);
    }
    // Half a frame of slack keeps a frame landing at 0.0999 s after the last pose from being put
    // off to the next one.
    halfFrame_ = static_cast<float>(engine.time().frameStep()) * 0.5f;
    track_.interval = kInterval;
    track_.checkpointTimes.assign(checkpoints_.size(), -1.0f);
    track_.poses.reserve(kMostPoses);
}

bool GhostTrackRecorder::sample(float raceSeconds) {
    if (car_ == nullptr) {
        return false;
    }
    // Checked before the pose interval, so a checkpoint's time is exact to the frame rather than
    // to the tenth of a second.
    if (const int passed = checkpointPassed(*car_, checkpoints_); passed != passed_) {
        passed_ = passed;
        if (passed >= 0) {
            track_.checkpointTimes[static_cast<std::size_t>(passed)] = raceSeconds;
        }
    }
    if (track_.poses.empty()) {
        track_.firstTime = raceSeconds;
    } else if (raceSeconds + halfFrame_ < track_.lastTime() + kInterval) {
        return true;
    }
    if (track_.poses.size() >= kMostPoses) {
        return false;
    }
    const Transform& pose = car_->transform();
    track_.poses.push_back({pose.position(), pose.rotation()});
    return true;
}

GhostTrack GhostTrackRecorder::finish(float finishTime) {
    track_.finishTime = finishTime;
    return std::move(track_);
}

}  // namespace cs
