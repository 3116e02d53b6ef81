#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Rendering.h"

namespace cs {

// A widget's rectangle on a 1920 × 1080 reference canvas: the anchor point (0..1 of the parent)
// and the offset and size from it, in canvas pixels. The pivot (0..1 of the widget's own size)
// is the point of the widget that sits at the anchor plus the offset: its centre unless set.
struct WidgetRect {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 size{200, 60};
    Vec2 pivot{0.5f, 0.5f};
};

// Common base of the user-interface widgets.
class Widget : public Component {
  public:
    using Component::Component;
    WidgetRect rect;
    Color color;
    // Degrees clockwise as the player sees it, about its centre: the shapes drawn for it turn
    // (an arrow, a star); its rectangle, which takes the pointer, stays upright.
    float rotation = 0.0f;
    // A dialog (its backing image): while it shows, the pointer reaches only the dialog and what
    // is drawn over it, nothing beneath it anywhere on the screen, and the menu keys reach only
    // the buttons inside it.
    bool modal = false;
    // The menu keys reach only the buttons inside it, and the pointer still reaches what lies
    // beneath (a tutorial hint with its own "OK" over the menu it points at).
    bool takesFocus = false;
    // One of the on-screen driving controls, which the window hides while keys drive.
    bool touchControl = false;
    // Its children are seen, and hit, only inside its rectangle (a scroll strip's window).
    bool clipsChildren = false;
};

class Text : public Behaviour<Text, Widget> {
  public:
    using Behaviour::Behaviour;
    std::string text;
    int fontSize = 32;
};

enum class ImageFill { Simple, Horizontal, Radial };

class Image : public Behaviour<Image, Widget> {
  public:
    using Behaviour::Behaviour;
    std::string sprite;
    ImageFill fillMethod = ImageFill::Simple;
    // False for a picture drawn on something else: the pointer goes through it.
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1

  private:
    float fillAmount_ = 1.0f;
};

// A button reports a click to its bound handlers, only while interactable and active.
class Button : public Behaviour<Button, Widget> {
  public:
    using Behaviour::Behaviour;
    bool interactable = true;
    std::string label;
    Event<> onClick;
    // Held buttons (the race's pedals) listen to the finger going down and coming up.
    Event<> onPointerDown;
    Event<> onPointerUp;
    // A click by the player; false (nothing happens) when the button cannot be pressed.
    bool click();
    bool pointerDown();
    // The finger leaves: reported to a held button even if it became unpressable meanwhile.
    bool pointerUp();
    bool held() const { return held_; }
    bool pressable() const { return interactable && isActiveAndEnabled(); }
    // The menu keys may move to it (not the held pedals nor the race's own buttons).
    bool keyFocus = true;
    // Its screen's way back: Escape (or a gamepad's B) presses it.
    bool back = false;

  private:
    bool held_ = false;
};

// A slider from minValue to maxValue (0..1 unless set); a change raises onValueChanged.
class Slider : public Behaviour<Slider, Widget> {
  public:
    using Behaviour::Behaviour;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool interactable = true;
    Event<float> onValueChanged;
    // The finger that dragged it lifts (a slider that springs back listens).
    Event<> onPointerUp;

    float value() const { return value_; }
    void setValue(float value);  // clamped; raises onValueChanged when the value changes
    void SetValueWithoutNotify(float value);
    void pointerUp() { onPointerUp.invoke(); }

  private:
    float clamp(float v) const;
    float value_ = 0.0f;
};

// A single-line text entry; finishing an edit raises onEndEdit with the text.
class TextField : public Behaviour<TextField, Widget> {
  public:
    using Behaviour::Behaviour;
    std::string text;
    bool interactable = true;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // The player typed `typed` in place of the text and left the field.
    void enter(const std::string& typed);
};

// A container positioned by its anchored position (the level lists' scroll content).
class LayoutElement : public Behaviour<LayoutElement, Widget> {
  public:
    using Behaviour::Behaviour;
};

// A window onto a wider row of content that slides sideways: dragged, wheeled or held to one
// side by the player, it stays between the content's two ends, and a drag let go glides on and
// slows down. The offset is the content's anchored x: 0 shows the content's left end at the
// strip's left edge, minOffset() its right end at the right edge. It moves once a frame by the
// frame's fixed real step, so a scripted run slides the same way every time.
class ScrollStrip : public Behaviour<ScrollStrip, Widget> {
  public:
    using Behaviour::Behaviour;
    Ref<LayoutElement> content;
    float wheelStep = 300.0f;   // canvas units a wheel notch moves the content
    float holdSpeed = 1800.0f;  // canvas units a second while held to one side
    float glideDecay = 4.0f;    // the glide loses this share of its speed a second (e-folds)

    float offset() const;
    float minOffset() const;
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // Moves the content to `offset`, kept between the ends; any glide stops.
    void setOffset(float offset);

    // The pointer went down on the strip and, having moved, drags it: `dx` is its whole move
    // since beginDrag. Letting go leaves the content gliding at the speed it was dragged.
    void beginDrag();
    void dragBy(float dx);
    void endDrag();
    // Wheel notches: positive ones move toward the content's right end.
    void wheel(float notches);
    // Held toward the right end (positive, up to 1) or the left end for the coming frame.
    void hold(float direction);

    void Update() override;

  private:
    void place(float offset);
    float clamped(float offset) const;

    float velocity_ = 0.0f;  // canvas units a second, of the offset
    bool dragging_ = false;
    float dragStart_ = 0.0f;
    float lastSampled_ = 0.0f;
    float held_ = 0.0f;
};

}  // namespace cs
