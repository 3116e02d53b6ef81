// UTF-8 text as the window reads it: any bytes decode to Unicode scalar values, never a crash;
// no byte of plain ASCII is swallowed by a broken sequence before it; well-formed text survives
// being written back; and erasing takes exactly the last decoded point.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/desktop/text/Utf8.h"

namespace {

using cs::fuzz::require;

// Encodes without calling the decoder under test, so a mistake there cannot cancel itself out
// here. Each point takes the shortest form for its range: 0x20AC falls below 0x10000 and becomes
// E2 82 AC. The input is not checked, so callers must first rule out surrogates and values above
// 0x10FFFF.
std::string encode(const std::vector<char32_t>& points) {
    std::string text;
    for (const char32_t p : points) {
        if (p < 0x80) {
            text += static_cast<char>(p);
        } else if (p < 0x800) {
            text += static_cast<char>(0xC0 | (p >> 6));
            text += static_cast<char>(0x80 | (p & 0x3F));
        } else if (p < 0x10000) {
            text += static_cast<char>(0xE0 | (p >> 12));
            text += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (p & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (p >> 18));
            text += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (p & 0x3F));
        }
    }
    return text;
}

bool isScalarValue(char32_t p) {
    return p <= 0x10FFFF && (p < 0xD800 || p > 0xDFFF);
}

std::size_t asciiCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // The cast is needed because plain char may be signed: byte 0xC3 would then be negative
        // and count as ASCII.
        count += static_cast<unsigned char>(c) < 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = cs::fuzz::asText(data, size);
    const std::vector<char32_t> points = cs::decodeUtf8(text);
    require(points.size() <= text.size(), "no more points than bytes");
    std::size_t asciiPoints = 0;
    for (const char32_t p : points) {
        require(isScalarValue(p), "every point is a Unicode scalar value");
        asciiPoints += p < 0x80 ? 1 : 0;
    }
    // For the bytes C3 61 the decoder may replace the unfinished C3 but must still give 0x61 as a
    // point, so both counts are 1.
    require(asciiPoints == asciiCount(text), "every ASCII byte is a point of its own");

    const std::string written = encode(points);
    require(cs::decodeUtf8(written) == points, "decoded text reads back as itself");
    // Input that already holds U+FFFD (EF BF BD) is left out, because a decoded 0xFFFD would then
    // no longer prove that a sequence was broken.
    if (text.find("\xEF\xBF\xBD") == std::string_view::npos) {
        bool clean = true;
        for (const char32_t p : points) {
            clean = clean && p != 0xFFFD;
        }
        require(clean == (written == text), "text is well formed exactly when it survives");
    }

    const std::string erased = cs::dropLastCodePoint(std::string(text));
    // If the result were longer than the text, substr would stop at the text's end and the
    // comparison would fail.
    require(text.substr(0, erased.size()) == erased, "erasing keeps the start of the text");
    std::vector<char32_t> left = points;
    // Empty text has no point to take, and pop_back on an empty vector is undefined.
    if (!left.empty()) {
        left.pop_back();
    }
    require(cs::decodeUtf8(erased) == left, "erasing takes the last point");
    return 0;
}
