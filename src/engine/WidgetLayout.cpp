/*
 * Works out where widgets lie on the canvas and which of them the pointer meets. Placing walks the
 * object tree from each root and yields a flat list in drawing order; the pointer search runs
 * through that list from its end, so the topmost widget is tried first. The reach test runs the
 * same search at the centre of a target's visible part. A list is a snapshot with plain widget
 * pointers: make it anew after the layout changes, and don't use it once a widget in it is gone.
 */
#include "engine/WidgetLayout.h"

#include <algorithm>

#include "engine/ColorPicker.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace cs {

namespace {

bool clipsChildren(const Widget& widget) {
    return widget.clipsChildren || dynamic_cast<const ScrollStrip*>(&widget) != nullptr;
}

// Adds the widgets of `object` and then its children. An inactive or dying object takes its whole
// subtree with it; an object without a widget hands its parent's rectangle on unchanged.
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
        // The first widget sets the rectangle even when it is disabled; further widgets on the
        // same object share it, whatever their own rect says.
        if (!placed) {
            own = placeInside(parent, widget->rect);
            placed = true;
        }
        // Intersecting with the inherited clip means nested windows can only narrow it. The
        // object's own widgets are still tested against `clip`, not against this one.
        if (clipsChildren(*widget)) {
            childClip = intersection(clip, own);
        }
        // Only the clip is tested, not the canvas, so a widget beyond the screen's edge stays in
        // the list. Children are visited even when this fails, as they may reach outside their
        // parent.
        if (widget->enabled() && own.overlaps(clip)) {
            out.push_back({widget, own, clip});
        }
    }
    for (const auto& child : object.children()) {
        placeTree(*child, own, childClip, out);
    }
}

// The widget on `object` that takes the pointer, if any.
Widget* takesPointer(const GameObject& object) {
    // The order decides when an object carries several of these. `interactable` is not asked, so a
    // button that is switched off still takes the pointer.
    if (auto* button = object.GetComponent<Button>()) {
        return button;
    }
    if (auto* slider = object.GetComponent<Slider>()) {
        return slider;
    }
    if (auto* field = object.GetComponent<TextField>()) {
        return field;
    }
    return object.GetComponent<ColorPicker>();
}

// The widget taking the pointer on `object` or its nearest ancestor that has one.
Widget* takesPointerAbove(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (Widget* taker = takesPointer(*at)) {
            return taker;
        }
    }
    return nullptr;
}

// `object` is `target`, or with `children` lies anywhere inside it.
bool isWithin(const GameObject& object, const GameObject& target, bool children) {
    // Without `children` the step yields null, so only the object itself is compared.
    for (const GameObject* at = &object; at != nullptr; at = children ? at->parent() : nullptr) {
        if (at == &target) {
            return true;
        }
    }
    return false;
}

bool isModal(const Widget& widget) {
    const auto* image = dynamic_cast<const Image*>(&widget);
    return image != nullptr && image->modal;
}

// A modal image blocks whatever its alpha or raycastTarget; another one needs an alpha above one
// half, so exactly 0.5 lets the pointer through.
bool blocksPointer(const Widget& widget) {
    const auto* image = dynamic_cast<const Image*>(&widget);
    return image != nullptr && (image->modal || (image->raycastTarget && image->color.a > 0.5f));
}

}  // namespace

// Rectangles that only share an edge do not meet: spans 0..100 and 100..200 give left = right =
// 100, hence zero size.
CanvasRect intersection(const CanvasRect& a, const CanvasRect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom) {
        return {left, bottom, 0, 0};
    }
    return {left, bottom, right - left, top - bottom};
}

// On the bare canvas a default 200 × 60 widget has its pivot at (960, 540), so its corner lands at
// (860, 510).
CanvasRect placeInside(const CanvasRect& parent, const WidgetRect& rect) {
    const float pivotX = parent.x + rect.anchor.x * parent.width + rect.anchoredPosition.x;
    const float pivotY = parent.y + rect.anchor.y * parent.height + rect.anchoredPosition.y;
    return {pivotX - rect.pivot.x * rect.size.x, pivotY - rect.pivot.y * rect.size.y, rect.size.x,
            rect.size.y};
}

std::vector<PlacedWidget> placeWidgets(const SceneManager& scenes) {
    std::vector<PlacedWidget> placed;
    scenes.forEachRoot([&](GameObject& root) { placeTree(root, kCanvas, kUnclipped, placed); });
    return placed;
}

Widget* pointerTarget(const std::vector<PlacedWidget>& widgets, Vec2 point) {
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (!it->visible().contains(point)) {
            if (isModal(*it->widget)) {
                return it->widget;  // a dialog up keeps the pointer from all beneath it
            }
            continue;
        }
        const GameObject& object = it->widget->gameObject();
        if (Widget* taker = takesPointer(object)) {
            return taker;
        }
        // The blocking panel may be part of a larger control, so its ancestors are asked before it
        // takes the pointer itself.
        if (blocksPointer(*it->widget)) {
            Widget* above = takesPointerAbove(object);
            return above != nullptr ? above : it->widget;
        }
    }
    return nullptr;
}

WidgetReach reachWidget(const std::vector<PlacedWidget>& widgets, const Widget& target,
                        bool children) {
    const auto placed = std::find_if(widgets.begin(), widgets.end(),
                                     [&](const PlacedWidget& p) { return p.widget == &target; });
    if (placed == widgets.end()) {
        // Active and enabled yet not placed: clipped away wholly by a strip it lies on.
        const bool clippedAway =
            target.isActiveAndEnabled() && !target.gameObject().destroyPending();
        return {std::nullopt, {}, {}, clippedAway ? "is off screen" : "is not drawn"};
    }
    const CanvasRect visible = placed->visible();
    // It was placed, so its clip leaves some of it, but that part lies outside the canvas.
    if (visible.empty()) {
        return {std::nullopt, placed->rect, visible, "is off screen"};
    }
    const Vec2 point = visible.centre();
    const Widget* hit = pointerTarget(widgets, point);
    // No hit is fine too: a plain text takes no pointer, yet nothing covers it.
    if (hit != nullptr && !isWithin(hit->gameObject(), target.gameObject(), children)) {
        return {std::nullopt, placed->rect, visible, "is covered by " + hit->gameObject().name()};
    }
    return {point, placed->rect, visible, ""};
}

}  // namespace cs
