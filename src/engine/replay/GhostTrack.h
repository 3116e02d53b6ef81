#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/PhysicsVersion.h"

namespace cs {

// Where a car was at one moment of a run.
struct GhostPose {
    Vec3 position;
    Quat rotation;
};

// A run kept to be raced against: the car's pose at a fixed rate and the race time at each
// checkpoint and at the finish (docs/replays.md describes its file).
struct GhostTrack {
    std::uint32_t physicsVersion = kPhysicsVersion;
    std::uint64_t levelHash = 0;  // of the level file it was driven on
    bool impossible = false;      // the level set
    int level = 1;                // as the game shows it
    int car = 0;
    float finishTime = 0;   // race seconds
    float firstTime = 0;    // the race time of the first pose
    float interval = 0.1f;  // seconds from one pose to the next
    // By checkpoint in their order along the road: the race time it was passed, or below zero
    // when it was not.
    std::vector<float> checkpointTimes;
    std::vector<GhostPose> poses;

    // The race time of the last pose.
    float lastTime() const;
};

// The pose at race time `seconds`, between the kept ones (a smooth curve through the
// positions); the first or the last outside them. The track must have a pose.
GhostPose ghostPoseAt(const GhostTrack& track, float seconds);

}  // namespace cs
