#include "app/desktop/text/Utf8.h"

namespace cs {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// What a lead byte starts: the sequence's length (0: no sequence starts with it) and the range
// of its second byte, which rules out overlong forms, surrogates and points past U+10FFFF.
struct Lead {
    int length;
    int low;
    int high;
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {1, 0, 0};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, byte == 0xE0 ? 0xA0 : 0x80, byte == 0xED ? 0x9F : 0xBF};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, byte == 0xF0 ? 0x90 : 0x80, byte == 0xF4 ? 0x8F : 0xBF};
    }
    return {0, 0, 0};
}

struct Decoded {
    char32_t point;
    std::size_t length;  // the bytes it took
};

// The code point starting at `i`; U+FFFD for the longest start of a sequence there that cannot
// be completed (at least one byte), so decoding goes on at the byte that broke it.
Decoded decodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const Lead form = leadOf(lead);
    if (form.length <= 1) {
        return {form.length == 1 ? lead : kReplacement, 1};
    }
    char32_t point = lead & (0x7F >> form.length);
    for (std::size_t k = 1; k < static_cast<std::size_t>(form.length); ++k) {
        const int low = k == 1 ? form.low : 0x80;
        const int high = k == 1 ? form.high : 0xBF;
        const int next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
        if (next < low || next > high) {
            return {kReplacement, k};
        }
        point = (point << 6) | static_cast<char32_t>(next & 0x3F);
    }
    return {point, static_cast<std::size_t>(form.length)};
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const Decoded decoded = decodeAt(text, i);
        points.push_back(decoded.point);
        i += decoded.length;
    }
    return points;
}

std::string dropLastCodePoint(std::string text) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += decodeAt(text, i).length) {
        last = i;
    }
    text.resize(last);
    return text;
}

}  // namespace cs
