/*
 * Turns hex colour text into channel bytes, or into nothing when it is malformed. The forms with a
 * leading # drop that mark and hand the rest to parseHexDigits, which checks the length and every
 * digit before channel dereferences their values unchecked.
 */
#include "engine/HtmlColor.h"

#include <cstddef>

namespace cs {

namespace {

std::optional<int> digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Channel i of the digits: one digit doubled in the short forms, a pair in the long ones.
std::uint8_t channel(std::string_view digits, std::size_t i) {
    if (digits.size() <= 4) {
        // Multiplying by 17 repeats the digit: 8 gives 136, which is hex 88, and f gives 255.
        return static_cast<std::uint8_t>(*digitValue(digits[i]) * 17);
    }
    // Channel 1 of "ff8000" reads digits 2 and 3: 8 * 16 + 0 = 128.
    return static_cast<std::uint8_t>(*digitValue(digits[2 * i]) * 16 +
                                     *digitValue(digits[2 * i + 1]));
}

}  // namespace

std::optional<Color32> parseHtmlColor32(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    return parseHexDigits(text.substr(1));
}

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (std::optional<Color32> bytes = parseHtmlColor32(text)) {
        return toColor(*bytes);
    }
    return std::nullopt;
}

std::optional<Color32> parseHexDigits(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    for (char c : digits) {
        if (!digitValue(c)) {
            return std::nullopt;
        }
    }
    // Three or six digits carry no alpha, so the colour becomes fully opaque.
    const bool withAlpha = n == 4 || n == 8;
    return Color32{channel(digits, 0), channel(digits, 1), channel(digits, 2),
                   withAlpha ? channel(digits, 3) : std::uint8_t{255}};
}

}  // namespace cs
