/*
 * Keeps a hex text field, a paint picker and the stored paint in step. Typed text goes through
 * HexToColor into the picker, and the picker's change event comes back through UpdateHex, which
 * rewrites the field and stores the paint. Text that does not parse is logged and replaced by the
 * picker's colour.
 */
#include "garage/HexColorField.h"
#include "model/Garage.h"

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/HtmlColor.h"
#include "garage/GarageView.h"
#include "garage/Paint.h"
#include "model/ProgressStore.h"

namespace cs {

namespace {

constexpr const char* kWrongFormat =
    "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA "
    "(# is optional)";

// The field's digits: those of the HTML forms, and seven, which pass as a group of three and one
// of four and take the colour of the three.
std::optional<Color32> fieldDigits(std::string_view digits) {
    if (digits.size() != 7) {
        return parseHexDigits(digits);
    }
    // "1234567" splits into "123" and "4567": both must parse, and the colour is that of "123".
    const std::optional<Color32> first = parseHexDigits(digits.substr(0, 3));
    return first && parseHexDigits(digits.substr(3)) ? first : std::nullopt;
}

}  // namespace

void HexColorField::Awake() {
    Ref<HexColorField> self(this);
    hexInputField = gameObject().GetComponent<TextField>();
    if (hexInputField) {
        editBinding_ = hexInputField->onEndEdit.add([self](const std::string& text) {
            if (self) {
                self->UpdateColor(text);
            }
        });
    }
    // The picker has to be set before waking, as this is the one place that binds to it.
    if (ColorPicker) {
        pickerBinding_ = ColorPicker->onValueChanged.add([self](Color color) {
            if (self) {
                self->UpdateHex(color);
            }
        });
    }
}

void HexColorField::OnDestroy() {
    if (hexInputField) {
        hexInputField->onEndEdit.remove(editBinding_);
    }
    if (ColorPicker) {
        ColorPicker->onValueChanged.remove(pickerBinding_);
    }
}

void HexColorField::UpdateHex(Color color) {
    const std::string hex = ColorToHex(toColor32(color));
    if (hexInputField) {
        hexInputField->text = hex;
    }
    // The text stored is the text shown, so with displayAlpha off the saved paint carries no
    // alpha.
    Garage(engine()).setPaint(engine().global<GarageView>().carOnShow, hex);
}

void HexColorField::UpdateColor(const std::string& text) {
    Color32 parsed;
    if (!HexToColor(text, parsed)) {
        engine().log(kWrongFormat);
        showPickerColor();
        return;
    }
    if (!ColorPicker) {
        return;
    }
    const Color before = ColorPicker->value();
    ColorPicker->setValue(toColor(parsed));
    // Text can name the colour the picker already has, such as "f00" for "#FF0000". The field is
    // then rewritten here, without relying on a change event to do it.
    if (ColorPicker->value() == before) {
        showPickerColor();
    }
}

// The field shows the picker's colour again, in the form the game writes.
void HexColorField::showPickerColor() {
    if (hexInputField && ColorPicker) {
        hexInputField->text = ColorToHex(toColor32(ColorPicker->value()));
    }
}

std::string HexColorField::ColorToHex(Color32 color) const {
    return paintHex(color, displayAlpha);
}

bool HexColorField::HexToColor(std::string_view hex, Color32& color) {
    const std::optional<Color32> parsed = fieldDigits(hex.starts_with('#') ? hex.substr(1) : hex);
    color = parsed.value_or(Color32{0, 0, 0, 0});
    return parsed.has_value();
}

}  // namespace cs
