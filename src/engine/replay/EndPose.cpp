/*
 * Folds ten floats into one 64-bit hash, in a fixed order.
 */
#include "engine/replay/EndPose.h"

#include <bit>

namespace cs {

std::uint64_t endPoseHash(Vec3 position, Vec3 forward, Vec3 up, float speed) {
    const float values[] = {position.x, position.y, position.z, forward.x, forward.y,
                            forward.z,  up.x,       up.y,       up.z,      speed};
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const float value : values) {
        // Takes the exact bits, low byte first, so 0.0 and -0.0 hash apart and the machine's byte
        // order does not matter.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            hash = (hash ^ ((bits >> (8 * i)) & 0xFFu)) * 0x100000001b3ull;
        }
    }
    return hash;
}

}  // namespace cs
