#pragma once

#include <cstdint>

#include "engine/Rendering.h"

namespace cs {

// A colour of byte channels, as colour texts write it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(Color32, Color32) = default;
};

// Each channel clamped to 0..1, times 255, rounded to the nearest byte with halves to the even
// one (0.5 gives 127.5, which becomes 128); NaN counts as 0.
Color32 toColor32(Color color);
// Each byte divided by 255.
Color toColor(Color32 color);

}  // namespace cs
