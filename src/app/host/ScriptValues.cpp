#include "app/host/ScriptValues.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace cs {

std::optional<double> parseNumber(const std::string& word) {
    if (word.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(word.c_str(), &end);
    if (*end != '\0' || errno != 0 || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> parseInteger(const std::string& word) {
    if (word.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    if (*end != '\0' || errno != 0) {
        return std::nullopt;
    }
    return value;
}

std::string formatNumber(double value) {
    char text[40];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::strtod(text, nullptr) == value) {
            return text;
        }
    }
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
