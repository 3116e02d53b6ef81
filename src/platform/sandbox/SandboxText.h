#pragma once

#include <charconv>
#include <string>

namespace cs {

// The shortest text that reads back as `value` ("25", "0.5", "1e+20").
inline std::string formatNumber(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace cs
