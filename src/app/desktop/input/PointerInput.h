#pragma once

#include <vector>

#include "app/desktop/ui/CanvasLayout.h"
#include "engine/ColorPicker.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

class TextEntry;

// The widget the pointer lands on at `point`: the engine's one hit test (pointerTarget).
Widget* hitAt(const std::vector<PlacedWidget>& widgets, Vec2 point);

// The mouse as the player's one finger, in canvas points. Going down on a button presses it
// (pointerDown) and coming up over it clicks it; on a slider it drags the value; on a colour
// picker it drags the square or the hue strip it went down on; on a text field it starts
// typing. Going down inside a scroll strip and moving sideways drags the strip instead (a
// press that stays put still clicks what it went down on); the wheel over a strip scrolls it.
// Whatever it lands on, the engine also sees the touch, its moves and its end, one phase per
// step.
class PointerInput {
  public:
    void press(Vec2 point, const std::vector<PlacedWidget>& widgets, TextEntry& entry);
    void move(Vec2 point);
    void release(Vec2 point, const std::vector<PlacedWidget>& widgets);
    // `notches` of the wheel at `point`: positive ones toward the strip's right end.
    void wheel(Vec2 point, const std::vector<PlacedWidget>& widgets, float notches);
    // Sets the engine's touches for the coming step.
    void feed(Input& input);
    // Down, or with a phase still to report.
    bool busy() const { return down_ || beganPending_ || endedPending_; }

  private:
    void drag(Vec2 point);
    void grab(Widget* hit, const std::vector<PlacedWidget>& widgets, Vec2 point);
    void tapWhereBlockerWas(Vec2 point, const std::vector<PlacedWidget>& widgets);
    void dragStrip(Vec2 point);

    // Canvas units the pointer moves sideways before a press on a strip drags it.
    static constexpr float kDragSlop = 16.0f;

    Ref<Button> button_;
    // What a press landed on that takes no finger (an overlay): if it has gone by the release,
    // the release is a tap on what took its place, as a panel answers from its first frame.
    Ref<Widget> blocker_;
    Ref<Slider> slider_;
    Ref<ColorPicker> picker_;
    Ref<ScrollStrip> strip_;
    Vec2 pressedAt_;  // where the pointer went down on the strip
    bool onHueStrip_ = false;
    CanvasRect grabbedRect_;  // the slider's or the picker's
    bool down_ = false;
    bool beganPending_ = false;
    bool endedPending_ = false;
    Vec2 position_;
    Vec2 reported_;
};

}  // namespace cs
