#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cs {

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);
// `text` without its last code point.
std::string dropLastCodePoint(std::string text);

}  // namespace cs
