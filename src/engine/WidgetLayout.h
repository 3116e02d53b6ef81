#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Widgets.h"

namespace cs {

class SceneManager;

// A rectangle on the 1920 × 1080 canvas, y up from the bottom-left corner.
struct CanvasRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
};

inline constexpr CanvasRect kCanvas{0, 0, 1920, 1080};

// A widget's rectangle inside its parent's: the anchor point plus the offset is its centre.
CanvasRect placeInside(const CanvasRect& parent, const WidgetRect& rect);

struct PlacedWidget {
    Widget* widget;
    CanvasRect rect;
};

// Every enabled widget of the active objects, back to front: a parent before its children,
// earlier siblings first, the kept-alive objects last. An object's first widget gives the
// rectangle its children are placed in.
std::vector<PlacedWidget> placeWidgets(const SceneManager& scenes);

}  // namespace cs
