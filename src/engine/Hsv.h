#pragma once

#include "engine/Rendering.h"

namespace cs {

// The colour of hue, saturation and value, each 0..1, with the given alpha. Hue goes once round
// from red through green and blue, and wraps: 1 is red again.
Color hsvColor(float hue, float saturation, float value, float alpha = 1.0f);

}  // namespace cs
