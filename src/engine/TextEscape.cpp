/*
 * Escapes text in one pass over its bytes and copies the rest unchanged. Since the backslash is
 * escaped too, an escape in the output cannot be mistaken for the same characters in the input.
 */
#include "engine/TextEscape.h"

#include <cstdio>

namespace cs {

namespace {

void appendHex(std::string& out, unsigned char byte) {
    // Room for four characters and the terminating zero: byte 0x07 becomes `\x07`.
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    out += text;
}

// A C1 control (U+0080 to U+009F) as UTF-8: 0xC2 followed by 0x80 to 0x9F.
bool startsC1(std::string_view text, std::size_t i) {
    // The length is tested before the next byte is read, so a 0xC2 that ends the text is no match.
    return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

}  // namespace

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            appendHex(out, byte);
        } else if (startsC1(text, i)) {
            appendHex(out, byte);
            // The increment consumes the second byte, so the loop does not copy it again: 0xC2
            // 0x85 becomes `\xC2\x85`.
            appendHex(out, static_cast<unsigned char>(text[++i]));
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace cs
