// Colour texts: any text gives a colour or nothing, never a crash; a colour it gives reads back
// from its long form, and its bytes survive the trip through 0..1 channels the paint code takes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "engine/HtmlColor.h"

namespace {

std::string longForm(cs::Color32 color) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02x", color.r, color.g, color.b, color.a);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using cs::fuzz::require;
    const std::string_view text = cs::fuzz::asText(data, size);
    const auto bytes = cs::parseHtmlColor32(text);
    const auto channels = cs::parseHtmlColor(text);
    require(bytes.has_value() == channels.has_value(), "both readings accept the same texts");
    if (!bytes) {
        return 0;
    }
    require(text.size() == 4 || text.size() == 5 || text.size() == 7 || text.size() == 9,
            "a colour text has 3, 4, 6 or 8 digits");
    require(cs::parseHtmlColor32(longForm(*bytes)) == bytes, "the long form reads back");
    require(cs::toColor32(*channels) == *bytes, "bytes survive the 0..1 channels");
    return 0;
}
