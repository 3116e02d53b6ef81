/*
 * Stands in for the window's mouse and keyboard when a script plays. Pointer and key calls act on
 * the widgets at once and also note what happened; feed() later hands those notes to the engine's
 * input, at most one touch phase per call. The pending flags carry a press or release over to the
 * feed that reports it, so feed() has to be called once for each frame.
 */
#include "app/host/HeadlessScreen.h"

#include "engine/MenuFocus.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

// Gives the point to press and the widget's rectangle, or else the reason it cannot be reached.
ScriptScreen::Reach HeadlessScreen::reach(const Widget& widget, bool children) {
    const WidgetReach reached = reachWidget(placeWidgets(engine_.scenes()), widget, children);
    if (reached.point) {
        return Reached{*reached.point, reached.rect};
    }
    return reached.problem;
}

void HeadlessScreen::pointerDown(Vec2 point) {
    const std::vector<PlacedWidget> widgets = placeWidgets(engine_.scenes());
    // The pending flag outlasts a quick release: press and release before one feed still give
    // Began on that feed, Ended on the next and an empty list on the third.
    down_ = beganPending_ = true;
    position_ = reported_ = point;
    // Every press drops the chosen text field; only a press on an interactable one sets it again.
    field_ = nullptr;
    Widget* hit = pointerTarget(widgets, point);
    if (auto* button = dynamic_cast<Button*>(hit); button != nullptr && button->pointerDown()) {
        button_ = button;
    } else if (auto* slider = dynamic_cast<Slider*>(hit);
               slider != nullptr && slider->interactable) {
        slider_ = slider;
        const auto placed = std::find_if(widgets.begin(), widgets.end(),
                                         [&](const PlacedWidget& p) { return p.widget == slider; });
        // The rectangle is kept from the moment of the press, so the whole drag is measured
        // against it even if the layout moves.
        sliderRect_ = placed->rect;
        dragSlider(point);
    } else if (auto* field = dynamic_cast<TextField*>(hit);
               field != nullptr && field->interactable) {
        field_ = field;
    }
}

void HeadlessScreen::pointerMove(Vec2 point) {
    position_ = point;
    if (down_) {
        dragSlider(point);
    }
}

// A release without a press before it only moves the pointer.
void HeadlessScreen::pointerUp(Vec2 point) {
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
        // Widgets are placed anew after pointerUp(), and the click counts only if the button is
        // still the target under the release point. Sliding off before letting go cancels it.
        if (pointerTarget(placeWidgets(engine_.scenes()), point) == button) {
            button->click();
        }
    }
}

void HeadlessScreen::dragSlider(Vec2 point) {
    Slider* slider = slider_.get();
    if (slider == nullptr || sliderRect_.width <= 0) {
        return;
    }
    // With the rectangle at x 100 and width 200, a point at 150 gives 0.25, which is 2.5 on a
    // slider from 0 to 10. Points beyond either end give the end value.
    const float along = std::clamp((point.x - sliderRect_.x) / sliderRect_.width, 0.0f, 1.0f);
    slider->setValue(slider->minValue + along * (slider->maxValue - slider->minValue));
}

// The window's keyboard goes to the menu keys first; so does a script's key here.
void HeadlessScreen::key(const std::string& name, bool down) {
    if (down) {
        keysDown_.push_back(name);
        engine_.global<MenuFocus>().key(engine_, name);
    }
}

// A chosen field takes text once; typing again needs another press on it, and without one this
// returns false.
bool HeadlessScreen::typeText(const std::string& text) {
    TextField* field = field_.get();
    if (field == nullptr) {
        return false;
    }
    field_ = nullptr;
    field->enter(text);
    return true;
}

void HeadlessScreen::feed() {
    Input& input = engine_.input();
    // Keys count as down for one feed. The feed after it sends an empty list to lift them, and
    // later ones leave the input alone.
    if (!keysDown_.empty() || keysFed_) {
        keysFed_ = !keysDown_.empty();
        input.setKeysDown(std::move(keysDown_));
        // A moved-from vector has no promised content, so it is emptied explicitly.
        keysDown_.clear();
    }
    if (down_ || beganPending_ || endedPending_ || touchFed_) {
        feedTouch();
    }
}

// One phase a frame, as the window's mouse reports it.
void HeadlessScreen::feedTouch() {
    Input& input = engine_.input();
    touchFed_ = true;
    if (beganPending_) {
        beganPending_ = false;
        input.setTouches({Touch{0, reported_, {}, TouchPhase::Began}});
        return;
    }
    // Movement is measured from the last reported position, so several moves between two feeds
    // arrive as one.
    const Vec2 delta{position_.x - reported_.x, position_.y - reported_.y};
    reported_ = position_;
    if (endedPending_) {
        endedPending_ = false;
        input.setTouches({Touch{0, position_, delta, TouchPhase::Ended}});
    } else if (down_) {
        const bool still = delta.x == 0 && delta.y == 0;
        input.setTouches(
            {Touch{0, position_, delta, still ? TouchPhase::Stationary : TouchPhase::Moved}});
    } else {
        // The feed after Ended clears the touch list, then touchFed_ lets feed() go quiet.
        input.setTouches({});
        touchFed_ = false;
    }
}

}  // namespace cs
