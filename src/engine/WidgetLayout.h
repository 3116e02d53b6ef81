#pragma once

#include <optional>
#include <string>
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
    bool empty() const { return width <= 0 || height <= 0; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
};

inline constexpr CanvasRect kCanvas{0, 0, 1920, 1080};
// What a widget outside every clipping one is clipped to: nothing.
inline constexpr CanvasRect kUnclipped{-1e9f, -1e9f, 2e9f, 2e9f};

// The part of `a` inside `b`; empty (zero size) when they do not meet.
CanvasRect intersection(const CanvasRect& a, const CanvasRect& b);

// A widget's rectangle inside its parent's: the anchor point plus the offset is where its pivot
// lies.
CanvasRect placeInside(const CanvasRect& parent, const WidgetRect& rect);

struct PlacedWidget {
    Widget* widget;
    CanvasRect rect;
    // What its clipping ancestors (a scroll strip, a widget with clipsChildren) leave of it:
    // only the part of `rect` inside it shows and takes the pointer.
    CanvasRect clip = kUnclipped;

    // The part of it a player sees: inside its clip and on the canvas.
    CanvasRect visible() const { return intersection(intersection(rect, clip), kCanvas); }
};

// Every enabled widget of the active objects, back to front: a parent before its children,
// earlier siblings first, the kept-alive objects last. An object's first widget gives the
// rectangle its children are placed in, and when it clips its children (a ScrollStrip, or
// clipsChildren), their clip; a widget its clip leaves nothing of is left out.
std::vector<PlacedWidget> placeWidgets(const SceneManager& scenes);

// The topmost widget under `point` that takes the pointer: a button, slider, text field or
// colour picker, a visible panel that keeps the pointer from what lies beneath it, or a shown
// modal dialog wherever the point is outside it. A panel inside a widget that takes the pointer
// (a button's picture) hands the pointer to it. Nothing when the point is on bare canvas.
Widget* pointerTarget(const std::vector<PlacedWidget>& widgets, Vec2 point);

// Where a finger lands to use `target` as it is placed: the centre of its visible part, or why
// no finger can reach it ("is not drawn", "is off screen", "is covered by NAME"). With
// `children`, a widget inside the target that takes the pointer there does not cover it.
struct WidgetReach {
    std::optional<Vec2> point;
    CanvasRect rect;     // where it is placed
    CanvasRect visible;  // the part of it on screen
    std::string problem;
};
WidgetReach reachWidget(const std::vector<PlacedWidget>& widgets, const Widget& target,
                        bool children = false);

}  // namespace cs
