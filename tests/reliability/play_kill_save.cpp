/*
 * Turns a run's transcript and the save it left into key-to-value maps that can be compared.
 * reportedWrites parses the transcript, apply folds the writes into the expected state,
 * readSaveAsLeft reads the state on disk, and differences names the keys on which the two
 * disagree. Values are compared as text, type included.
 */
#include "play_kill_save.h"

#include <sstream>

#include "SaveFiles.h"
#include "engine/PreferenceStore.h"

namespace cs::playkill {

namespace fs = std::filesystem;
using reliability::copySave;
using reliability::integrityCheck;

std::vector<SaveWrite> reportedWrites(const std::string& output) {
    std::vector<SaveWrite> writes;
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        std::istringstream line(output.substr(start, end - start));
        std::string stamp;
        std::string kind;
        SaveWrite write;
        if (line >> stamp >> kind >> write.key && kind == "store") {
            // The rest of the line is the value, inner spaces included: "12.350 store earn int
            // 1275" gives key "earn" and value "int 1275".
            std::getline(line >> std::ws, write.value);
            writes.push_back(std::move(write));
        }
    }
    return writes;
}

void apply(const std::vector<SaveWrite>& writes, SaveState& state) {
    for (const SaveWrite& write : writes) {
        // A later write replaces an earlier one, so the writes must come in transcript order.
        state[write.key] = write.value;
    }
}

SaveReading readSaveAsLeft(const fs::path& save, const fs::path& scratch) {
    SaveReading reading;
    reading.exists = fs::exists(save / kSaveFileName);
    if (!reading.exists) {
        return reading;
    }
    if (!copySave(save, scratch)) {
        reading.problems.push_back("cannot copy the save for checking");
        return reading;
    }
    // Checked before the store opens the copy; a failure is noted and the reading goes on.
    const std::string integrity = integrityCheck(scratch / kSaveFileName);
    if (integrity != "ok") {
        reading.problems.push_back("integrity_check: " + integrity);
    }
    // Declared before the store, whose log callback refers to it, so that it outlives the store.
    std::vector<std::string> logged;
    PreferenceStore store(
        openSqliteBackend(scratch, [&logged](std::string line) { logged.push_back(line); }), {});
    for (const std::string& line : logged) {
        reading.problems.push_back("opening the save logged: " + line);
    }
    for (const auto& [key, value] : store.all()) {
        reading.state[key] = describeValue(value);
    }
    return reading;
}

// Names each key once: expected {a: int 1, b: int 2} against found {b: int 3, c: int 4} gives a,
// b, c.
std::vector<std::string> differences(const SaveState& expected, const SaveState& found) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : expected) {
        const auto have = found.find(key);
        if (have == found.end() || have->second != value) {
            keys.push_back(key);
        }
    }
    for (const auto& [key, value] : found) {
        if (!expected.contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace cs::playkill
