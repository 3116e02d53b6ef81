#pragma once

#include "app/desktop/ui/CanvasLayout.h"

namespace cs {

// A padlock inside the top-right corner of `box` (window pixels, y down), leaving the middle of
// the box to its label: the body and the shackle's arch above it.
struct PadlockParts {
    CanvasRect body;
    CanvasRect shackle;
    float side = 0;  // the body's width, which the parts' roundings follow
};

PadlockParts padlockParts(const CanvasRect& box);

}  // namespace cs
