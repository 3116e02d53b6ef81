// Ghost files: any bytes give a ghost or the reason they are none, never a crash; a ghost they
// give is written and read back with the same header and as many poses, each a unit rotation.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "engine/replay/GhostFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using cs::fuzz::require;
    std::string problem;
    const auto ghost = cs::decodeGhost(std::span(data, size), problem);
    require(ghost.has_value() == problem.empty(), "a refused file is given its reason");
    if (!ghost) {
        return 0;
    }
    require(!ghost->poses.empty() && ghost->poses.size() <= cs::kMostGhostPoses,
            "a ghost has a bounded, non-empty track");
    for (const cs::GhostPose& pose : ghost->poses) {
        const cs::Quat& q = pose.rotation;
        require(std::abs(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w - 1.0f) < 1e-3f,
                "a pose's rotation is a unit quaternion");
    }
    std::string again;
    const auto back = cs::decodeGhost(cs::encodeGhost(*ghost), again);
    require(back.has_value(), "a ghost read is written back readable");
    require(back->levelHash == ghost->levelHash && back->physicsVersion == ghost->physicsVersion &&
                back->level == ghost->level && back->car == ghost->car &&
                back->impossible == ghost->impossible && back->finishTime == ghost->finishTime &&
                back->checkpointTimes == ghost->checkpointTimes &&
                back->poses.size() == ghost->poses.size(),
            "a ghost read is written back as it was");
    return 0;
}
