#pragma once

#include "engine/Rendering.h"

namespace cs::palette {

// The world's colours, one set for every level, the city and the showroom.
inline constexpr Color kGrass{0.40f, 0.60f, 0.28f, 1};
inline constexpr Color kGrassLight{0.52f, 0.68f, 0.32f, 1};
inline constexpr Color kMeadow{0.66f, 0.70f, 0.38f, 1};
inline constexpr Color kRock{0.55f, 0.52f, 0.49f, 1};
inline constexpr Color kRockDark{0.42f, 0.40f, 0.39f, 1};
inline constexpr Color kSnow{0.93f, 0.94f, 0.96f, 1};
inline constexpr Color kTrunk{0.45f, 0.31f, 0.20f, 1};
inline constexpr Color kLeaf{0.22f, 0.50f, 0.26f, 1};
inline constexpr Color kLeafDark{0.15f, 0.39f, 0.23f, 1};
inline constexpr Color kLeafLight{0.42f, 0.62f, 0.25f, 1};
inline constexpr Color kConcrete{0.70f, 0.69f, 0.66f, 1};
inline constexpr Color kConcreteDark{0.50f, 0.50f, 0.50f, 1};
inline constexpr Color kSteel{0.35f, 0.37f, 0.42f, 1};
inline constexpr Color kWhite{0.93f, 0.93f, 0.90f, 1};
inline constexpr Color kBlack{0.10f, 0.10f, 0.12f, 1};
inline constexpr Color kRed{0.82f, 0.24f, 0.20f, 1};
inline constexpr Color kBlue{0.22f, 0.42f, 0.78f, 1};
inline constexpr Color kYellow{0.96f, 0.76f, 0.16f, 1};
inline constexpr Color kWood{0.62f, 0.46f, 0.30f, 1};
inline constexpr Color kDistantGround{0.36f, 0.50f, 0.42f, 1};
inline constexpr Color kDistantHigh{0.55f, 0.62f, 0.56f, 1};
// Lamp glass: a vertex alpha under 1 marks a surface that glows when the sky is dark.
inline constexpr Color kLampGlass{1.0f, 0.86f, 0.55f, 0.5f};

}  // namespace cs::palette
