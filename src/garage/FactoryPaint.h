#pragma once

#include <array>

#include "engine/Rendering.h"

namespace cs {

// The colour each of the ten cars leaves the factory with, before the player paints it; the
// showroom models and the race cars share it.
inline constexpr std::array<Color, 10> kFactoryPaint{{
    {0.85f, 0.1f, 0.1f, 1},
    {0.1f, 0.35f, 0.85f, 1},
    {0.95f, 0.75f, 0.1f, 1},
    {0.1f, 0.7f, 0.3f, 1},
    {0.9f, 0.9f, 0.92f, 1},
    {0.15f, 0.15f, 0.17f, 1},
    {0.95f, 0.45f, 0.1f, 1},
    {0.55f, 0.2f, 0.75f, 1},
    {0.2f, 0.8f, 0.85f, 1},
    {0.75f, 0.75f, 0.2f, 1},
}};

}  // namespace cs
