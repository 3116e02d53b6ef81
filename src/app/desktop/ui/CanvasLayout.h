#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/WidgetLayout.h"

namespace cs {

// The first scroll strip on screen, if any: the one the arrow keys and the gamepad move.
ScrollStrip* stripIn(const std::vector<PlacedWidget>& widgets);

// The canvas fitted into the window keeping its aspect, centred.
struct CanvasView {
    float scale = 1;
    float left = 0, top = 0;  // the canvas's corner in window pixels

    static CanvasView fit(float windowWidth, float windowHeight);
    // A window pixel (y down) as a canvas point (y up).
    Vec2 toCanvas(Vec2 window) const;
    // A canvas rectangle as window pixels: the top-left corner and the size.
    CanvasRect toWindow(const CanvasRect& rect) const;
    // A canvas point (y up) as a window pixel (y down).
    Vec2 toWindow(Vec2 canvas) const;
};

}  // namespace cs
