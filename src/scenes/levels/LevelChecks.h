#pragma once

#include <optional>

#include "scenes/levels/LevelDescription.h"
#include "scenes/levels/LevelParser.h"

namespace cs {

// What the road and the placements mean together: the spawn and the finish stand on road the
// car can drive from one to the other (not in a jump's gap), nothing is placed past the road's
// end, a crash zone runs forwards, and a road on the ground never sinks into it. The first
// problem, or none.
std::optional<LevelProblem> checkLevel(const LevelDescription& level);

}  // namespace cs
