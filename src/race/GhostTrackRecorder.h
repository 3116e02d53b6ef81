#pragma once

#include <cstddef>
#include <vector>

#include "engine/replay/GhostTrack.h"

namespace cs {

class Engine;
class GameObject;

// Keeps the player's car's pose ten times a race second and the race time at each checkpoint,
// in room taken once at the start, for the ghost of the run.
class GhostTrackRecorder {
  public:
    static constexpr float kInterval = 0.1f;  // race seconds from one pose to the next
    // Ten minutes of poses, as long as a recorded run.
    static constexpr std::size_t kMostPoses = 10 * 60 * 10 + 1;

    // Before the first sample: finds the level's checkpoints and takes the room.
    void start(Engine& engine, const GameObject& car);
    // After each frame: the car's pose when a tenth of a race second has passed, and the time
    // of a checkpoint it has just passed. False once the room is full.
    bool sample(float raceSeconds);
    // The track as far as it was kept, finished at `finishTime`.
    GhostTrack finish(float finishTime);

  private:
    const GameObject* car_ = nullptr;
    std::vector<const GameObject*> checkpoints_;
    int passed_ = -1;
    float halfFrame_ = 0;
    GhostTrack track_;
};

}  // namespace cs
