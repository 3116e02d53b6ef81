#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Rendering.h"

namespace cs {

// A widget's rectangle on a 1920 × 1080 reference canvas: the anchor point (0..1 of the parent)
// and the offset and size from it, in canvas pixels.
struct WidgetRect {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 size{200, 60};
};

// Common base of the user-interface widgets.
class Widget : public Component {
  public:
    using Component::Component;
    WidgetRect rect;
    Color color;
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
    // A dialog's backing: while shown, the pointer reaches only the dialog and what is drawn
    // over it, nothing beneath it anywhere on the screen.
    bool modal = false;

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

}  // namespace cs
