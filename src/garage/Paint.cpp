/*
 * Converts paint between colours and text and puts it on materials. applyStoredPaint reads a car's
 * text from Garage, parses it and hands the colour to tintSlot, while paintHex writes the text
 * form.
 */
#include "garage/Paint.h"

#include <array>
#include <optional>

#include "engine/Engine.h"
#include "engine/HtmlColor.h"
#include "model/Garage.h"

namespace cs {

namespace {

void appendByte(std::string& text, std::uint8_t byte) {
    constexpr std::array<char, 16> kDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    // The high four bits come first: 26 is 0x1A and gives "1", then "A".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
}

}  // namespace

std::string paintHex(Color32 color, bool withAlpha) {
    // Red 255, green 128, blue 0 gives "#FF8000"; an alpha of 255 adds "FF".
    std::string text = "#";
    appendByte(text, color.r);
    appendByte(text, color.g);
    appendByte(text, color.b);
    if (withAlpha) {
        appendByte(text, color.a);
    }
    return text;
}

bool tintSlot(MeshRenderer* renderer, int slot, Color color) {
    Material* material = renderer != nullptr ? renderer->materialAt(slot) : nullptr;
    if (material == nullptr) {
        return false;
    }
    material->color = color;
    return true;
}

void applyStoredPaint(Engine& engine, int car, MeshRenderer* renderer, int slot) {
    const std::string stored = Garage(engine).paint(car);
    if (std::optional<Color> paint = parseHtmlColor(stored)) {
        tintSlot(renderer, slot, *paint);
    }
}

}  // namespace cs
