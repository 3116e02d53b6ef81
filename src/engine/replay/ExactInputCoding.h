#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/replay/ReplayInputs.h"

namespace cs {

// The car's exact inputs of every frame, compressed: throttle, then steer, each from 0 at the
// start as runs of unchanged frames (Elias gamma code), each followed by the new value's 32 bits.
std::vector<std::uint8_t> encodeExactInputs(const std::vector<ExactInputs>& frames);

// `frameCount` frames from those bytes; false when they hold anything else.
bool decodeExactInputs(std::span<const std::uint8_t> bytes, std::size_t frameCount,
                       std::vector<ExactInputs>& frames);

}  // namespace cs
