// The script's hands on the screen: a finger where a widget is drawn, and the keyboard.
#include <algorithm>

#include "app/host/GameSession.h"
#include "app/host/ScriptHost.h"
#include "app/host/ScriptRunner.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

namespace {

// A drag runs eight frames: one after the finger goes down, six with a move each, and one after it
// lifts.
constexpr int kDragFrames = 6;
// Canvas pixels: how far inside a slider's end the finger goes down, and past it to set the end.
constexpr float kInsideEdge = 8;
constexpr float kPastTheEnd = 40;

}  // namespace

ScriptScreen& ScriptRunner::screen() {
    return host_ != nullptr ? host_->screen() : headless_;
}

ScriptRunner::Failure ScriptRunner::pressOnScreen(const Widget& widget, const std::string& name,
                                                  const std::string& how) {
    const ScriptScreen::Reach reach = screen().reach(widget, false);
    if (const auto* problem = std::get_if<std::string>(&reach)) {
        return name + " " + *problem;
    }
    const Vec2 point = std::get<ScriptScreen::Reached>(reach).point;
    screen().pointerDown(point);
    // A press goes down and up before any frame runs; any other `how` leaves the finger down and
    // keeps the point in `heldAt_`.
    if (how == "press") {
        screen().pointerUp(point);
    } else {
        heldAt_ = point;
    }
    return std::nullopt;
}

// As a player sets a slider: the finger goes down on it where the value lies (kept inside the
// slider, or it would miss it), and moves to the value, past the end for an end value.
ScriptRunner::Failure ScriptRunner::slideOnScreen(const Slider& slider, const std::string& name,
                                                  double value) {
    const ScriptScreen::Reach reach = screen().reach(slider, false);
    if (const auto* problem = std::get_if<std::string>(&reach)) {
        return name + " " + *problem;
    }
    const auto& [centre, rect] = std::get<ScriptScreen::Reached>(reach);
    const double range = slider.maxValue - slider.minValue;
    // A slider whose ends are equal gives 0, which avoids dividing by zero; a value outside the
    // range counts as the nearer end.
    const double along = range > 0 ? std::clamp((value - slider.minValue) / range, 0.0, 1.0) : 0;
    const float x = rect.x + static_cast<float>(along) * rect.width;
    // For a slider from 0 to 10 drawn at x 100 with width 200, the value 2.5 gives `along` 0.25
    // and x 150, and the finger goes down and lifts there. The value 10 gives x 300: the finger
    // goes down at 292 and lifts at 340, so rounding can't leave it just short of the end.
    const float overshoot = along <= 0 ? -kPastTheEnd : along >= 1 ? kPastTheEnd : 0;
    const float inside = std::clamp(x, rect.x + kInsideEdge, rect.x + rect.width - kInsideEdge);
    screen().pointerDown({inside, centre.y});
    screen().pointerMove({x + overshoot, centre.y});
    screen().pointerUp({x + overshoot, centre.y});
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::typeOnScreen(const TextField& field, const std::string& name,
                                                 const std::string& text) {
    const ScriptScreen::Reach reach = screen().reach(field, false);
    if (const auto* problem = std::get_if<std::string>(&reach)) {
        return name + " " + *problem;
    }
    const Vec2 point = std::get<ScriptScreen::Reached>(reach).point;
    // The tap must come first, because `typeText` needs a field being edited; if it returns false,
    // the tap did not open one.
    screen().pointerDown(point);
    screen().pointerUp(point);
    if (!screen().typeText(text)) {
        return "expected " + name + " to take the typing, found no field being edited";
    }
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::click(Vec2 point) {
    screen().pointerDown(point);
    screen().pointerUp(point);
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::drag(const std::string& name, Vec2 by) {
    GameObject* object = session_.engine().scenes().find(name);
    const Widget* widget = object != nullptr ? object->GetComponent<Widget>() : nullptr;
    if (widget == nullptr) {
        return "expected an active widget " + name + " to drag, found " +
               (object == nullptr ? "none" : "an object without a widget");
    }
    // Children are accepted, so a strip can be dragged by a tile lying on it.
    const ScriptScreen::Reach reach = screen().reach(*widget, true);
    if (const auto* problem = std::get_if<std::string>(&reach)) {
        return name + " " + *problem;
    }
    const Vec2 start = std::get<ScriptScreen::Reached>(reach).point;
    screen().pointerDown(start);
    step();
    Vec2 at = start;
    for (int i = 1; i <= kDragFrames; ++i) {
        // Each point is measured from the start, not from the last one, so errors don't add up and
        // the sixth move has part 1: a drag by 60 passes 10, 20, 30, 40 and 50 and ends at 60.
        const float part = static_cast<float>(i) / kDragFrames;
        at = {start.x + by.x * part, start.y + by.y * part};
        screen().pointerMove(at);
        step();
    }
    screen().pointerUp(at);
    step();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::key(const std::string& name) {
    screen().key(name, true);
    // The frame between down and up lets the game see the key held; without it both would arrive
    // before the same frame.
    step();
    screen().key(name, false);
    return std::nullopt;
}

}  // namespace cs
