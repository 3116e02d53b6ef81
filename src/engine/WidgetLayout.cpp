#include "engine/WidgetLayout.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace cs {

namespace {

void placeTree(GameObject& object, const CanvasRect& parent, std::vector<PlacedWidget>& out) {
    if (!object.activeSelf() || object.destroyPending()) {
        return;
    }
    CanvasRect own = parent;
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
        if (widget->enabled()) {
            out.push_back({widget, own});
        }
    }
    for (const auto& child : object.children()) {
        placeTree(*child, own, out);
    }
}

}  // namespace

CanvasRect placeInside(const CanvasRect& parent, const WidgetRect& rect) {
    const float centreX = parent.x + rect.anchor.x * parent.width + rect.anchoredPosition.x;
    const float centreY = parent.y + rect.anchor.y * parent.height + rect.anchoredPosition.y;
    return {centreX - rect.size.x / 2, centreY - rect.size.y / 2, rect.size.x, rect.size.y};
}

std::vector<PlacedWidget> placeWidgets(const SceneManager& scenes) {
    std::vector<PlacedWidget> placed;
    scenes.forEachRoot([&](GameObject& root) { placeTree(root, kCanvas, placed); });
    return placed;
}

}  // namespace cs
