#pragma once

#include <string>

#include "engine/Color32.h"
#include "engine/Rendering.h"

namespace cs {

class Engine;

// "#" and two upper-case hexadecimal digits of red, green and blue, then of alpha when asked.
std::string paintHex(Color32 color, bool withAlpha);
// The colour of one material slot; false when the renderer is missing or has no such slot.
bool tintSlot(MeshRenderer* renderer, int slot, Color color);
// Car `car`'s stored paint, when its text parses as an HTML colour, tints the slot; otherwise
// the material keeps its colour.
void applyStoredPaint(Engine& engine, int car, MeshRenderer* renderer, int slot);

}  // namespace cs
