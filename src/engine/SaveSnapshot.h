#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/PreferenceStore.h"

namespace cs {

// The save in a folder as it is, read without creating, moving, locking or writing anything.
struct SaveSnapshot {
    // Nothing when there is no save to show or it cannot be read; `problem` says which.
    std::optional<std::map<std::string, PreferenceValue>> values;
    std::string problem;
    // One line for each key whose stored value did not fit its type (it shows as it reads).
    std::vector<std::string> keyProblems;
};

SaveSnapshot readSaveAsItIs(const std::filesystem::path& directory);

}  // namespace cs
