#pragma once

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Widgets.h"

namespace cs {

// A colour picker: a square of saturation (left to right) and brightness (bottom to top) for the
// chosen hue, a hue strip and an alpha strip. It holds one colour, red, green, blue and alpha
// from 0 to 1; each change of it, dragged by the player or assigned from code, raises
// onValueChanged with the new colour, and an assignment of the same colour raises nothing.
class ColorPicker : public Behaviour<ColorPicker, Widget> {
  public:
    using Behaviour::Behaviour;
    bool interactable = true;
    Event<Color> onValueChanged;

    Color value() const { return value_; }
    // Channels are clamped to 0..1 (NaN to 0).
    void setValue(Color next);
    void SetValueWithoutNotify(Color next);

    // The player's finger on the square at `point`, 0..1 across and up. False (nothing
    // changes) when the picker cannot be used: inactive, disabled or not interactable.
    bool drag(Vec2 point);
    // The finger on the hue strip: 0..1 once round the colour wheel, from red through green and
    // blue back to red.
    bool dragHue(float hue);
    bool dragAlpha(float alpha);

    float hue() const { return hue_; }
    float saturation() const { return saturation_; }
    float brightness() const { return brightness_; }

  private:
    bool usable() const { return interactable && isActiveAndEnabled(); }
    // The colour of the square's and the hue strip's choice.
    void pick();
    // Takes `next` as the colour, raising it when it differs.
    void show(Color next);
    void followValue();

    Color value_;  // white
    // Hue is kept through greys and black, saturation through black, so that dragging back
    // out of them returns to the colour the player left.
    float hue_ = 0.0f;
    float saturation_ = 0.0f;
    float brightness_ = 1.0f;
};

}  // namespace cs
