#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cs {

// The code points of UTF-8 text. Only well-formed sequences decode: an overlong form, a
// surrogate, a point past U+10FFFF, a stray continuation byte or a sequence cut short reads as
// one U+FFFD for each longest start of a sequence that breaks off, and the next byte is read
// afresh (so "\xC3A" is U+FFFD, 'A').
std::vector<char32_t> decodeUtf8(std::string_view text);
// `text` without its last code point, or without the bytes of the last U+FFFD decodeUtf8 reads.
std::string dropLastCodePoint(std::string text);

}  // namespace cs
