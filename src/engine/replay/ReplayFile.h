#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/PhysicsVersion.h"
#include "engine/replay/ControlSteps.h"
#include "engine/replay/ReplayInputs.h"

namespace cs {

// How a run ended, as `carstunts drive` reports it, and where the car was then.
struct RunResult {
    bool finished = false;
    float time = 0;  // race seconds
    int stars = 0;
    int resets = 0;
    // A hash of the car's last position, direction and speed: runs that end with the same
    // report after different paths tell apart by it.
    std::uint64_t endPose = 0;

    bool operator==(const RunResult&) const = default;
};

// A recorded run: all a run needs to be played again, and what it came to
// (docs/replays.md describes the file).
struct Replay {
    std::uint32_t physicsVersion = kPhysicsVersion;
    bool impossible = false;  // the level set
    int level = 1;            // as the game shows it
    int car = 0;
    std::array<int, 4> tuning{};  // speed, nitro, accel, steering: as the save keeps them
    std::uint64_t seed = 0;
    RunResult result;
    std::vector<ControlSteps> frames;  // the controls of each frame, from the first
    // Empty, or the car's exact inputs of each frame, which then take the place of the steps'
    // throttle, brake and steer.
    std::vector<ExactInputs> exact;
};

// A replay of steps only is written in version 1, one with exact inputs in version 2.
inline constexpr std::uint16_t kStepsReplayFormatVersion = 1;
inline constexpr std::uint16_t kReplayFormatVersion = 2;
// Four hours of frames: more than the longest run allowed.
inline constexpr std::size_t kMostReplayFrames = 4 * 3600 * 60;

std::vector<std::uint8_t> encodeReplay(const Replay& replay);

// The replay in `bytes`; nothing, with `problem` saying in a few words why, for bytes that are
// not a whole, undamaged replay of this format and of this game's physics.
std::optional<Replay> decodeReplay(std::span<const std::uint8_t> bytes, std::string& problem);

// Drops the replay's exact inputs when its steps say the same of every frame.
void dropExactInputsOnSteps(Replay& replay);

// The controls that play frame `frame` of `replay` again.
DriveControls replayControls(const Replay& replay, std::size_t frame);

}  // namespace cs
