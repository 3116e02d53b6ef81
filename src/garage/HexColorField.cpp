#include "garage/HexColorField.h"
#include "model/Garage.h"

#include <regex>
#include <string>

#include "engine/Engine.h"
#include "garage/GarageView.h"
#include "garage/Paint.h"
#include "model/ProgressStore.h"

namespace cs {

namespace {

constexpr const char* kWrongFormat =
    "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA "
    "(# is optional)";

std::uint8_t hexByte(std::string_view hex, std::size_t at, std::size_t digits) {
    const std::string pair = digits == 2 ? std::string(hex.substr(at, 2)) : std::string(2, hex[at]);
    return static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16));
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
    static const std::regex pattern{std::string(hexRegex)};
    color = Color32{0, 0, 0, 0};
    if (!std::regex_match(hex.begin(), hex.end(), pattern)) {
        return false;
    }
    const std::size_t s = hex.front() == '#' ? 1 : 0;
    const std::size_t digits = hex.size() - s;
    if (digits == 8 || digits == 6) {
        color = {hexByte(hex, s, 2), hexByte(hex, s + 2, 2), hexByte(hex, s + 4, 2),
                 digits == 8 ? hexByte(hex, s + 6, 2) : std::uint8_t{255}};
        return true;
    }
    // 3, 4 or 7 digits: one digit a channel; seven take the colour of their first three.
    color = {hexByte(hex, s, 1), hexByte(hex, s + 1, 1), hexByte(hex, s + 2, 1),
             digits == 4 ? hexByte(hex, s + 3, 1) : std::uint8_t{255}};
    return true;
}

}  // namespace cs
