/*
 * Places a padlock's two parts by shares of one length, 0.38 of the box's shorter side.
 */
#include "app/desktop/ui/LockShape.h"

#include <algorithm>

namespace cs {

PadlockParts padlockParts(const CanvasRect& box) {
    const float side = std::min(box.width, box.height) * 0.38f;
    const CanvasRect body{box.x + box.width - side * 1.15f, box.y + side * 0.6f, side,
                          side * 0.75f};
    // Reaches 0.35 of a side below the body's top, so the two overlap.
    const CanvasRect shackle{body.x + side * 0.2f, body.y - side * 0.45f, side * 0.6f, side * 0.8f};
    return {body, shackle, side};
}

}  // namespace cs
