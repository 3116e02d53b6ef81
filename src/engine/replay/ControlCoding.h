#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/replay/ControlSteps.h"

namespace cs {

// The controls of every frame, compressed. Each channel is coded apart, from 0 at the start, as
// runs of unchanged frames, each followed by the change that ends it (for the switches only the
// run: a change is a flip), in Elias gamma codes: a key held for a second costs a dozen bits, a
// stick moved a little every frame a few bits a frame.
std::vector<std::uint8_t> encodeControls(const std::vector<ControlSteps>& frames);

// `frameCount` frames from those bytes; false when they hold anything else (too few frames,
// a run beyond the last frame, a value out of its channel's range, bytes left over).
bool decodeControls(std::span<const std::uint8_t> bytes, std::size_t frameCount,
                    std::vector<ControlSteps>& frames);

}  // namespace cs
