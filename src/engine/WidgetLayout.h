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
    bool overlaps(const CanvasRect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
};

inline constexpr CanvasRect kCanvas{0, 0, 1920, 1080};
// What a widget outside every scroll strip is clipped to: nothing.
inline constexpr CanvasRect kUnclipped{-1e9f, -1e9f, 2e9f, 2e9f};

// The part of `a` inside `b` (empty when they do not meet).
CanvasRect intersection(const CanvasRect& a, const CanvasRect& b);

// A widget's rectangle inside its parent's: its pivot sits at the anchor point plus the offset.
CanvasRect placeInside(const CanvasRect& parent, const WidgetRect& rect);

struct PlacedWidget {
    Widget* widget;
    CanvasRect rect;
    CanvasRect clip = kUnclipped;  // only this part of it shows and takes the pointer
};

// Every enabled widget of the active objects, back to front: a parent before its children,
// earlier siblings first, the kept-alive objects last. An object's first widget gives the
// rectangle its children are placed in. What lies inside a ScrollStrip is clipped to the
// strip's rectangle, and a widget wholly outside it is left out.
std::vector<PlacedWidget> placeWidgets(const SceneManager& scenes);

// The first scroll strip on screen, if any: the one the arrow keys and the gamepad move.
ScrollStrip* stripIn(const std::vector<PlacedWidget>& widgets);

}  // namespace cs
