#pragma once

#include <cstdint>

namespace cs {

// The version of the simulation: what a run does with the same level, car, tuning, seed and
// controls of every frame. A replay records it and is refused by a game of another version
// rather than played wrongly.
//
// Bump it with every change that moves a car differently: the physics step, Bullet's settings,
// the cars' handling and tuning, the levels' roads and scenery, the race's rules. The
// autopilot's golden transcript hash (tests/unit/autopilot_golden_test.cpp) is pinned together
// with this number, and the replay recorded by the release build (tests/replays/) must still
// reproduce its result: when either fails after a change of the simulation, bump this, pin the
// hash again and re-record the replay with scripts/record-replay-fixture.
inline constexpr std::uint32_t kPhysicsVersion = 4;

}  // namespace cs
