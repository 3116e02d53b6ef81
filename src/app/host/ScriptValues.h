#pragma once

#include <optional>
#include <string>

#include "engine/PreferenceStore.h"

namespace cs {

// The longest stretch of game time one script command or one run may ask for: a day.
inline constexpr double kMostSeconds = 86400;
// The most frames one script command or one window run may ask for.
inline constexpr long long kMostFrames = 10'000'000;
// The largest size of any other number a script or command line gives.
inline constexpr double kLargestValue = 1'000'000;

// Strict readings of script words: the whole word or nothing (no blanks, no NUL bytes, finite).
std::optional<double> parseNumber(const std::string& word);
std::optional<long long> parseInteger(const std::string& word);
// The shortest text that reads back as `value` ("2", "0.5").
std::string formatNumber(double value);
// A store value of type "int", "float" or "string" written as `word`.
std::optional<PreferenceValue> parseStoreValue(const std::string& type, const std::string& word);

}  // namespace cs
