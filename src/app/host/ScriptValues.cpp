/*
 * Turns script words into numbers and stored values, and numbers back into text. The number
 * parsers give nothing unless the whole word is read, and `parseStoreValue` builds on them by
 * adding the range of the stored type.
 */
#include "app/host/ScriptValues.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace cs {

namespace {

// strtod and strtoll skip leading blanks and stop at a NUL byte; a word must be all number.
bool mayBeNumber(const std::string& word) {
    return !word.empty() && !std::isspace(static_cast<unsigned char>(word[0]));
}

bool readToEnd(const std::string& word, const char* end) {
    // The end must match the word's real size, so a NUL inside it fails; a nonzero errno marks a
    // value out of range, such as 9223372036854775808 for an integer.
    return end == word.c_str() + word.size() && errno == 0;
}

}  // namespace

std::optional<double> parseNumber(const std::string& word) {
    if (!mayBeNumber(word)) {
        return std::nullopt;
    }
    char* end = nullptr;
    // The library never sets errno back to 0, so an old error would fail a good word.
    errno = 0;
    const double value = std::strtod(word.c_str(), &end);
    if (!readToEnd(word, end) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> parseInteger(const std::string& word) {
    if (!mayBeNumber(word)) {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    if (!readToEnd(word, end)) {
        return std::nullopt;
    }
    return value;
}

std::string formatNumber(double value) {
    char text[40];
    // For 0.5, no decimals gives text that reads back as 0, so one decimal is tried and `0.5`
    // matches.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::strtod(text, nullptr) == value) {
            return text;
        }
    }
    // Reached when nine decimals are too few: 1e-12 prints as zero each time, so it is written as
    // `1e-12`.
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::optional<PreferenceValue> parseStoreValue(const std::string& type, const std::string& word) {
    if (type == "string") {
        return PreferenceValue{word};
    }
    if (type == "int") {
        const auto n = parseInteger(word);
        if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
            *n > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return PreferenceValue{static_cast<std::int32_t>(*n)};
    }
    if (type == "float") {
        const auto x = parseNumber(word);
        if (!x || std::abs(*x) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return PreferenceValue{static_cast<float>(*x)};
    }
    return std::nullopt;
}

}  // namespace cs
