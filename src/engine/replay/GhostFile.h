#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/replay/GhostTrack.h"

namespace cs {

inline constexpr std::uint16_t kGhostFormatVersion = 1;
// Over an hour of poses at ten a second, and more checkpoints than a level lays.
inline constexpr std::size_t kMostGhostPoses = 40000;
inline constexpr std::size_t kMostGhostCheckpoints = 255;

// The track in a few bytes a pose: positions to the centimetre, rotations to some hundredths of
// a degree, each as the change from the pose before.
std::vector<std::uint8_t> encodeGhost(const GhostTrack& track);

// The track in `bytes`; nothing, with `problem` saying in a few words why, for bytes that are
// not a whole, undamaged ghost of this format.
std::optional<GhostTrack> decodeGhost(std::span<const std::uint8_t> bytes, std::string& problem);

// Why `track` cannot be raced against on a level file of hash `levelHash` in a game of physics
// `physicsVersion`; empty when it can.
std::string ghostMismatch(const GhostTrack& track, std::uint64_t levelHash,
                          std::uint32_t physicsVersion = kPhysicsVersion);

}  // namespace cs
