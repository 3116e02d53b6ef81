/*
 * Turns the pointer's press, move, release and wheel into calls on the widgets under it, and apart
 * from that into at most one touch per step for the engine. press() decides what is held: a text
 * field, a button, a slider, a picker, a blocking image or a scroll strip. move() and release()
 * then work on those held references, not on whatever lies under the pointer by then. The two
 * pending flags carry a press and a release over to feed(), which reports one phase per call.
 */
#include "app/desktop/input/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/text/TextEntry.h"
#include "app/desktop/ui/PickerGeometry.h"
#include "engine/GameObject.h"

namespace cs {

Widget* hitAt(const std::vector<PlacedWidget>& widgets, Vec2 point) {
    return pointerTarget(widgets, point);
}

namespace {

// The object itself counts as within, so a hit on the strip's own object also finds the strip.
bool isWithin(const GameObject* object, const GameObject& ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

// The topmost scroll strip under `point` that holds `hit` (or the bare point): the strip a
// drag or the wheel moves.
ScrollStrip* stripAt(const std::vector<PlacedWidget>& widgets, Vec2 point, const Widget* hit) {
    // Walks from the back of the list, so where strips overlap the last one placed wins.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        auto* strip = dynamic_cast<ScrollStrip*>(it->widget);
        if (strip == nullptr || !it->rect.contains(point) || !it->clip.contains(point)) {
            continue;
        }
        // A widget that covers the strip without hanging below it shields that strip, and the
        // search goes on to the ones beneath.
        if (hit == nullptr || isWithin(&hit->gameObject(), strip->gameObject())) {
            return strip;
        }
    }
    return nullptr;
}

CanvasRect rectOf(const std::vector<PlacedWidget>& widgets, const Widget* widget) {
    for (const PlacedWidget& placed : widgets) {
        if (placed.widget == widget) {
            return placed.rect;
        }
    }
    return {};
}

}  // namespace

void PointerInput::press(Vec2 point, const std::vector<PlacedWidget>& widgets, TextEntry& entry) {
    down_ = true;
    strip_ = nullptr;
    beganPending_ = true;
    // Both start at the press, so the first delta is not measured from where the pointer was last
    // seen.
    position_ = reported_ = point;
    Widget* hit = pointerTarget(widgets, point);
    if (auto* field = dynamic_cast<TextField*>(hit)) {
        // Returns with nothing grabbed; the engine still gets the touch, as the flags above are
        // already set.
        entry.begin(*field);
        return;
    }
    entry.finish();
    grab(hit, widgets, point);
    // A held slider or picker keeps the strip out, or one sideways move would change the value and
    // scroll as well.
    if (slider_ || picker_) {
        return;
    }
    if (ScrollStrip* strip = stripAt(widgets, point, hit)) {
        strip->setOffset(strip->offset());  // a finger on a gliding strip stops it
        strip_ = strip;
        pressedAt_ = point;
    }
}

void PointerInput::wheel(Vec2 point, const std::vector<PlacedWidget>& widgets, float notches) {
    if (ScrollStrip* strip = stripAt(widgets, point, hitAt(widgets, point))) {
        strip->wheel(notches);
    }
}

// Past a few canvas units of sideways move a press on a strip becomes a drag of the strip: the
// button it went down on lets go without a click.
void PointerInput::dragStrip(Vec2 point) {
    ScrollStrip* strip = strip_.get();
    if (strip == nullptr) {
        return;
    }
    // Measured from the press, not from the last move, so dragBy() gets the whole travel. Pressed
    // at x = 100, a move to 110 is under the slop and leaves the button held; a move to 120 starts
    // the drag and passes 20.
    const float dx = point.x - pressedAt_.x;
    if (!strip->dragging()) {
        if (std::abs(dx) < kDragSlop) {
            return;
        }
        if (Button* button = button_.get()) {
            // Cleared here so that release() finds no button left to click.
            button_ = nullptr;
            button->pointerUp();
        }
        strip->beginDrag();
    }
    strip->dragBy(dx);
}

void PointerInput::grab(Widget* hit, const std::vector<PlacedWidget>& widgets, Vec2 point) {
    blocker_ = nullptr;
    // A button whose pointerDown() returns false is not held, so the release will not click it.
    if (auto* button = dynamic_cast<Button*>(hit); button != nullptr && button->pointerDown()) {
        button_ = button;
    } else if (dynamic_cast<Image*>(hit) != nullptr) {
        blocker_ = hit;
    } else if (auto* slider = dynamic_cast<Slider*>(hit);
               slider != nullptr && slider->interactable) {
        slider_ = slider;
        // The rectangle is kept from the press, so the drag keeps one scale even if the layout
        // changes under it.
        grabbedRect_ = rectOf(widgets, slider);
        // Applied at once: a press on the track sets the value without any move.
        drag(point);
    } else if (auto* picker = dynamic_cast<ColorPicker*>(hit);
               picker != nullptr && picker->interactable) {
        picker_ = picker;
        grabbedRect_ = rectOf(widgets, picker);
        // Settled once at the press, so sliding off the hue strip does not start changing the
        // square.
        onHueStrip_ = pickerParts(grabbedRect_).hueStrip.contains(point);
        drag(point);
    }
}

void PointerInput::move(Vec2 point) {
    position_ = point;
    if (down_) {
        drag(point);
        dragStrip(point);
    }
}

void PointerInput::release(Vec2 point, const std::vector<PlacedWidget>& widgets) {
    position_ = point;
    // A release with no press before it only updates the position.
    if (!down_) {
        return;
    }
    down_ = false;
    endedPending_ = true;
    if (Slider* slider = slider_.get()) {
        slider_ = nullptr;
        slider->pointerUp();
    }
    picker_ = nullptr;
    if (ScrollStrip* strip = strip_.get()) {
        strip_ = nullptr;
        dragStrip(point);
        strip->endDrag();
    }
    if (Button* button = button_.get()) {
        button_ = nullptr;
        button->pointerUp();
        // The click needs the same button to be the target at the release point, in the widgets as
        // they are now; sliding off it cancels.
        if (pointerTarget(widgets, point) == button) {
            button->click();
        }
    }
    tapWhereBlockerWas(point, widgets);
}

void PointerInput::tapWhereBlockerWas(Vec2 point, const std::vector<PlacedWidget>& widgets) {
    const Widget* blocker = blocker_.get();
    blocker_ = nullptr;
    if (blocker == nullptr) {
        return;
    }
    for (const PlacedWidget& placed : widgets) {
        if (placed.widget == blocker) {
            return;  // still there: the finger pressed on it, not on what is under it
        }
    }
    if (auto* button = dynamic_cast<Button*>(hitAt(widgets, point))) {
        // Clicked without pointerDown() or pointerUp(), since the press went to the blocker and
        // never reached this button.
        button->click();
    }
}

void PointerInput::drag(Vec2 point) {
    if (ColorPicker* picker = picker_.get()) {
        const PickerParts parts = pickerParts(grabbedRect_);
        if (onHueStrip_) {
            picker->dragHue(fractionIn(parts.hueStrip, point).x);
        } else {
            picker->drag(fractionIn(parts.square, point));
        }
    }
    Slider* slider = slider_.get();
    if (slider == nullptr || grabbedRect_.width <= 0) {
        return;
    }
    const float along = fractionIn(grabbedRect_, point).x;
    // From 2 to 10, a point a quarter of the way along gives 2 + 0.25 * 8 = 4.
    slider->setValue(slider->minValue + along * (slider->maxValue - slider->minValue));
}

void PointerInput::feed(Input& input) {
    const Vec2 delta{position_.x - reported_.x, position_.y - reported_.y};
    if (beganPending_) {
        beganPending_ = false;
        // Reports the press point and leaves reported_ there, so travel since the press is not
        // lost: pressed at x = 100 and already at 108, this step begins at 100 and the next has a
        // delta of 8. A tap that ends before this call still begins now and ends in the next step.
        input.setTouches({Touch{0, reported_, {}, TouchPhase::Began}});
        return;
    }
    reported_ = position_;
    if (endedPending_) {
        endedPending_ = false;
        input.setTouches({Touch{0, position_, delta, TouchPhase::Ended}});
    } else if (down_) {
        const bool still = delta.x == 0 && delta.y == 0;
        input.setTouches(
            {Touch{0, position_, delta, still ? TouchPhase::Stationary : TouchPhase::Moved}});
    } else {
        input.setTouches({});
    }
}

}  // namespace cs
