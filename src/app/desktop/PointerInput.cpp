/*
 * Turns one pointer into presses on the placed widgets and into a single touch for the game. press
 * picks the target and remembers it, move drags a held slider, and release lets the button go and
 * clicks it if the pointer is still over it. feed runs apart from these and reports one touch
 * phase per call, so pending flags carry a press and a release across to it.
 */
#include "app/desktop/PointerInput.h"

#include <algorithm>

#include "app/desktop/TextEntry.h"
#include "engine/GameObject.h"

namespace cs {

namespace {

// The topmost widget under `point` that takes the pointer: a button, slider or text field (an
// image on a button's object stands for the button), or a visible panel that keeps the pointer
// from what lies beneath it. Nothing when the point is on bare canvas.
Widget* hitAt(const std::vector<PlacedWidget>& widgets, Vec2 point) {
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (!it->rect.contains(point)) {
            continue;
        }
        const GameObject& object = it->widget->gameObject();
        if (auto* button = object.GetComponent<Button>()) {
            return button;
        }
        if (auto* slider = object.GetComponent<Slider>()) {
            return slider;
        }
        if (auto* field = object.GetComponent<TextField>()) {
            return field;
        }
        // The strip of NoVideoNotice, with alpha 0.45, falls below this limit, so the search goes
        // on beneath it.
        if (const auto* image = dynamic_cast<const Image*>(it->widget);
            image != nullptr && image->color.a > 0.5f) {
            return it->widget;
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
    // The empty rectangle has no width, and drag ignores it.
    return {};
}

}  // namespace

void PointerInput::press(Vec2 point, const std::vector<PlacedWidget>& widgets, TextEntry& entry) {
    down_ = true;
    beganPending_ = true;
    position_ = reported_ = point;
    Widget* hit = hitAt(widgets, point);
    if (auto* field = dynamic_cast<TextField*>(hit)) {
        entry.begin(*field);
        return;
    }
    entry.finish();
    if (auto* button = dynamic_cast<Button*>(hit); button != nullptr && button->pointerDown()) {
        button_ = button;
    } else if (auto* slider = dynamic_cast<Slider*>(hit);
               slider != nullptr && slider->interactable) {
        slider_ = slider;
        // Kept for the whole drag, since move is given no widget list.
        sliderRect_ = rectOf(widgets, slider);
        drag(point);
    }
}

void PointerInput::move(Vec2 point) {
    position_ = point;
    if (down_) {
        drag(point);
    }
}

void PointerInput::release(Vec2 point, const std::vector<PlacedWidget>& widgets) {
    position_ = point;
    if (!down_) {
        return;
    }
    down_ = false;
    endedPending_ = true;
    slider_ = nullptr;
    if (Button* button = button_.get()) {
        button_ = nullptr;
        button->pointerUp();
        if (hitAt(widgets, point) == button) {
            button->click();
        }
    }
}

void PointerInput::drag(Vec2 point) {
    Slider* slider = slider_.get();
    if (slider == nullptr || sliderRect_.width <= 0) {
        return;
    }
    // On a slider at x 100 and 200 wide, a point at 150 gives 0.25, so a range of 0 to 10 is set
    // to 2.5; points past an end are held at that end.
    const float along = std::clamp((point.x - sliderRect_.x) / sliderRect_.width, 0.0f, 1.0f);
    slider->setValue(slider->minValue + along * (slider->maxValue - slider->minValue));
}

void PointerInput::feed(Input& input) {
    const Vec2 delta{position_.x - reported_.x, position_.y - reported_.y};
    // Began gets a call of its own at the place of the press, and reported_ stays there. A press
    // at x 10 moved to 15 reports Began at 10, then a move of 5; a press and release between two
    // calls still gives Began, then Ended.
    if (beganPending_) {
        beganPending_ = false;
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
