#pragma once

#include <optional>
#include <string>

#include "engine/PreferenceStore.h"

namespace cs {

// Strict readings of script words: the whole word or nothing.
std::optional<double> parseNumber(const std::string& word);
std::optional<long long> parseInteger(const std::string& word);
// The shortest text that reads back as `value` ("2", "0.5").
std::string formatNumber(double value);
// A store value of type "int", "float" or "string" written as `word`.
std::optional<PreferenceValue> parseStoreValue(const std::string& type, const std::string& word);

}  // namespace cs
