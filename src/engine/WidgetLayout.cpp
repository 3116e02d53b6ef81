#include "engine/WidgetLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace cs {

namespace {

void placeTree(GameObject& object, const CanvasRect& parent, const CanvasRect& clip,
               std::vector<PlacedWidget>& out) {
    if (!object.activeSelf() || object.destroyPending()) {
        return;
    }
    CanvasRect own = parent;
    CanvasRect childClip = clip;
    bool placed = false;
    for (const auto& component : object.components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget == nullptr) {
            continue;
        }
        if (!placed) {
            own = placeInside(parent, widget->rect);
            placed = true;
        }
        if (dynamic_cast<ScrollStrip*>(widget) != nullptr) {
            childClip = intersection(clip, own);
        }
        if (widget->enabled() && own.overlaps(clip)) {
            out.push_back({widget, own, clip});
        }
    }
    for (const auto& child : object.children()) {
        placeTree(*child, own, childClip, out);
    }
}

}  // namespace

CanvasRect placeInside(const CanvasRect& parent, const WidgetRect& rect) {
    const float pivotX = parent.x + rect.anchor.x * parent.width + rect.anchoredPosition.x;
    const float pivotY = parent.y + rect.anchor.y * parent.height + rect.anchoredPosition.y;
    return {pivotX - rect.pivot.x * rect.size.x, pivotY - rect.pivot.y * rect.size.y, rect.size.x,
            rect.size.y};
}

CanvasRect intersection(const CanvasRect& a, const CanvasRect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

std::vector<PlacedWidget> placeWidgets(const SceneManager& scenes) {
    std::vector<PlacedWidget> placed;
    scenes.forEachRoot([&](GameObject& root) { placeTree(root, kCanvas, kUnclipped, placed); });
    return placed;
}

ScrollStrip* stripIn(const std::vector<PlacedWidget>& widgets) {
    for (const PlacedWidget& placed : widgets) {
        if (auto* strip = dynamic_cast<ScrollStrip*>(placed.widget)) {
            return strip;
        }
    }
    return nullptr;
}

}  // namespace cs
