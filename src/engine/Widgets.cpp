/*
 * Carries out what input does to the widgets: values are clamped on their way in, and state is
 * changed before an event is raised, so handlers already see the new state. A scroll strip takes
 * drags, wheel notches and holds through separate calls, and its Update turns them into speed and
 * glide once a frame. The strip keeps no offset of its own; it lives in the content's anchored x,
 * which other code can also change.
 */
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

void Image::setFillAmount(float amount) {
    // std::clamp would let a NaN through, so it is caught first.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

bool Button::click() {
    if (!pressable()) {
        return false;
    }
    onClick.invoke();
    return true;
}

bool Button::pointerDown() {
    if (!pressable()) {
        return false;
    }
    held_ = true;
    onPointerDown.invoke();
    return true;
}

bool Button::pointerUp() {
    // Asks for the hold, not for pressable(), so each accepted press gets one release and a second
    // release does nothing.
    if (!held_) {
        return false;
    }
    held_ = false;
    onPointerUp.invoke();
    return true;
}

float Slider::clamp(float v) const {
    if (std::isnan(v)) {
        return minValue;
    }
    // std::clamp needs its bounds in order, while a slider may run backwards, say from 1 to 0.
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::setValue(float value) {
    float next = clamp(value);
    // An unchanged value raises nothing, so a handler that sets the same value again does not
    // loop.
    if (next == value_) {
        return;
    }
    value_ = next;
    onValueChanged.invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = clamp(value);
}

void TextField::enter(const std::string& typed) {
    if (typed != text) {
        text = typed;
        onValueChanged.invoke(text);
    }
    // Raised even when nothing was changed, and with the field's current text, so a correction
    // made by an onValueChanged handler is passed on.
    onEndEdit.invoke(text);
}

namespace {
// Below this speed (canvas units a second) a glide has ended.
constexpr float kGlideStop = 5.0f;
// A drag's speed follows the pointer, smoothed over the last few frames.
constexpr float kDragSpeedSmoothing = 0.5f;
}  // namespace

float ScrollStrip::offset() const {
    return content ? content->rect.anchoredPosition.x : 0.0f;
}

float ScrollStrip::minOffset() const {
    // A strip 800 wide over content 2000 wide gives -1200; content narrower than the strip gives 0
    // and cannot move.
    return content ? std::min(0.0f, rect.size.x - content->rect.size.x) : 0.0f;
}

float ScrollStrip::clamped(float offset) const {
    return std::isnan(offset) ? 0.0f : std::clamp(offset, minOffset(), 0.0f);
}

void ScrollStrip::place(float offset) {
    if (!content) {
        return;
    }
    content->rect.anchoredPosition.x = clamped(offset);
    // The transform's x follows the anchored x; y and z stay as they were.
    Transform& moved = content->transform();
    const Vec3 at = moved.localPosition();
    moved.setLocalPosition({content->rect.anchoredPosition.x, at.y, at.z});
}

void ScrollStrip::setOffset(float offset) {
    velocity_ = 0.0f;
    place(offset);
}

void ScrollStrip::beginDrag() {
    dragging_ = true;
    velocity_ = 0.0f;
    dragStart_ = lastSampled_ = offset();
}

void ScrollStrip::dragBy(float dx) {
    if (dragging_) {
        // Counted from the start of the drag, so a pointer 50 units past an end must come back
        // those 50 before the content moves.
        place(dragStart_ + dx);
    }
}

void ScrollStrip::endDrag() {
    dragging_ = false;
}

void ScrollStrip::wheel(float notches) {
    setOffset(offset() - notches * wheelStep);
}

void ScrollStrip::hold(float direction) {
    // Lasts for one moving Update, which clears it, so a held key must call this every frame.
    held_ = std::isnan(direction) ? 0.0f : std::clamp(direction, -1.0f, 1.0f);
}

void ScrollStrip::Update() {
    const float step = engine().time().unscaledDeltaTime();
    // The sampled speed below divides by the step.
    if (step <= 0.0f) {
        return;
    }
    if (dragging_) {
        const float sampled = (offset() - lastSampled_) / step;
        // Each frame closes half the gap: a steady drag at 1000 reads 500, 750, 875.
        velocity_ += (sampled - velocity_) * kDragSpeedSmoothing;
        lastSampled_ = offset();
        return;
    }
    if (held_ != 0.0f) {
        velocity_ = -held_ * holdSpeed;
        held_ = 0.0f;
    } else if (velocity_ == 0.0f) {
        if (offset() != clamped(offset())) {
            place(offset());  // content put beyond an end from outside comes back to it
        }
        return;
    }
    place(offset() + velocity_ * step);
    // The exponential makes the glide independent of the frame rate: at a decay of 4, a quarter
    // second leaves about 37% of the speed.
    velocity_ *= std::exp(-glideDecay * step);
    const bool atEnd =
        (velocity_ > 0.0f && offset() >= 0.0f) || (velocity_ < 0.0f && offset() <= minOffset());
    if (atEnd || std::abs(velocity_) < kGlideStop) {
        velocity_ = 0.0f;
    }
}

}  // namespace cs
