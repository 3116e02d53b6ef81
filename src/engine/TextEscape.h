#pragma once

#include <string>
#include <string_view>

namespace cs {

// `text` safe to print as part of one line: a backslash becomes `\\`, a newline, carriage
// return and tab `\n`, `\r` and `\t`, and every other control character (C0, DEL, and C1
// written as UTF-8) `\xHH` per byte. Everything else, UTF-8 included, is kept as it is.
std::string escapeControls(std::string_view text);

}  // namespace cs
