/*
 * Converts between the canvas, y up, and the window, y down, with one scale and a centring offset,
 * and finds the first scroll strip among placed widgets.
 */
#include "app/desktop/ui/CanvasLayout.h"

#include <algorithm>

namespace cs {

ScrollStrip* stripIn(const std::vector<PlacedWidget>& widgets) {
    for (const PlacedWidget& placed : widgets) {
        if (auto* strip = dynamic_cast<ScrollStrip*>(placed.widget)) {
            return strip;
        }
    }
    return nullptr;
}

CanvasView CanvasView::fit(float windowWidth, float windowHeight) {
    CanvasView view;
    // The smaller ratio lets the whole canvas fit; the spare space on the other axis is halved
    // below.
    view.scale = std::min(windowWidth / kCanvas.width, windowHeight / kCanvas.height);
    view.left = (windowWidth - kCanvas.width * view.scale) / 2;
    view.top = (windowHeight - kCanvas.height * view.scale) / 2;
    return view;
}

Vec2 CanvasView::toCanvas(Vec2 window) const {
    return {(window.x - left) / scale, kCanvas.height - (window.y - top) / scale};
}

CanvasRect CanvasView::toWindow(const CanvasRect& rect) const {
    // Subtracting the height as well turns the rectangle's bottom edge into its top one.
    return {left + rect.x * scale, top + (kCanvas.height - rect.y - rect.height) * scale,
            rect.width * scale, rect.height * scale};
}

Vec2 CanvasView::toWindow(Vec2 canvas) const {
    return {left + canvas.x * scale, top + (kCanvas.height - canvas.y) * scale};
}

}  // namespace cs
