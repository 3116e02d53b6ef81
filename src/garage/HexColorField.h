#pragma once

#include <string>
#include <string_view>

#include "engine/Color32.h"
#include "engine/ColorPicker.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

namespace cs {

// The hex text field beside a garage paint picker: shows the picker's colour as hex text,
// takes typed hex text into the picker, and stores every colour the picker takes as the paint
// of the car on show.
class HexColorField : public Behaviour<HexColorField> {
  public:
    using Behaviour::Behaviour;

    static constexpr std::string_view hexRegex = "^#?(?:[0-9a-fA-F]{3,4}){1,2}$";

    Ref<cs::ColorPicker> ColorPicker;
    bool displayAlpha = false;
    Ref<TextField> hexInputField;  // the text field on this object, found on waking

    void Awake() override;
    void OnDestroy() override;

    // The picker's value-changed handler.
    void UpdateHex(Color color);
    // The text field's end-of-edit handler.
    void UpdateColor(const std::string& text);
    std::string ColorToHex(Color32 color) const;
    // Whether `hex` is hex colour text (a "#" is optional; 3, 4, 6, 7 or 8 digits), and the
    // colour it denotes; a text that is not gives false and a colour of all zeros.
    static bool HexToColor(std::string_view hex, Color32& color);

  private:
    void showPickerColor();

    Event<const std::string&>::Binding editBinding_ = 0;
    Event<Color>::Binding pickerBinding_ = 0;
};

}  // namespace cs
