#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace cs::playkill {

// Key to its value as the transcript and `save show` describe it: "int 12", "float 0.5".
using SaveState = std::map<std::string, std::string>;

struct SaveWrite {
    std::string key;
    std::string value;
    bool operator==(const SaveWrite&) const = default;
};

// The save writes a run's transcript reported ("12.350 store earn int 1275"), in order; a line
// cut short by the kill does not count.
std::vector<SaveWrite> reportedWrites(const std::string& output);

void apply(const std::vector<SaveWrite>& writes, SaveState& state);

struct SaveReading {
    bool exists = false;
    SaveState state;
    std::vector<std::string> problems;  // integrity check failures and what opening it logged
};

// Reads the save through a copy in `scratch`, so that the check's clean close does not
// checkpoint the save the next run starts from.
SaveReading readSaveAsLeft(const std::filesystem::path& save, const std::filesystem::path& scratch);

// Keys whose value in `found` is not the expected one, and keys `found` holds beyond it.
std::vector<std::string> differences(const SaveState& expected, const SaveState& found);

}  // namespace cs::playkill
