// The save file: whatever bytes progress.db holds, opening the save folder the way the game does
// never crashes and always gives a store that takes writes. A file the game cannot read stays
// byte for byte, either in place (progress then lives in memory) or moved aside next to it; a
// file it reads opens again with everything it held plus what was written, and says no more
// than it said the first time about keys whose values do not fit their types.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using cs::fuzz::require;
using Values = std::map<std::string, cs::PreferenceValue>;

const std::string kProbeKey = "fuzz.probe";

struct Opened {
    Values found;  // what the store held when it opened
    bool inMemory = false;
    std::vector<std::string> log;
    std::vector<std::string> keyLines;  // the log's lines about one key's value
};

Opened openAndWrite(const fs::path& folder) {
    Opened opened;
    const cs::LogFn log = [&opened](std::string line) { opened.log.push_back(std::move(line)); };
    cs::PreferenceStore store(cs::openSqliteBackend(folder, log), log);
    std::copy_if(opened.log.begin(), opened.log.end(), std::back_inserter(opened.keyLines),
                 [](const std::string& line) { return line.starts_with("save: key \""); });
    opened.found = store.all();
    opened.inMemory = store.backend().describe().rfind("memory", 0) == 0;
    store.setInt(kProbeKey, 7);
    require(store.durable() && store.getInt(kProbeKey) == 7, "the opened store takes writes");
    return opened;
}

// The files the opener moved aside ("progress.db.damaged-...", without their companions).
std::vector<fs::path> movedAside(const fs::path& folder) {
    std::vector<fs::path> moved;
    const std::string prefix = std::string(cs::kSaveFileName) + ".";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool companion =
            name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.rfind(prefix, 0) == 0 && !companion) {
            moved.push_back(entry.path());
        }
    }
    return moved;
}

// Equal keys and values, a NaN matching a NaN (a save may hold one).
bool sameValues(const Values& a, const Values& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && cs::describeValue(x.second) == cs::describeValue(y.second);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const cs::fuzz::FuzzFolder folder("save");
    const fs::path file = folder.path() / cs::kSaveFileName;
    const std::string_view bytes = cs::fuzz::asText(data, size);
    cs::fuzz::writeFile(file, bytes);

    const Opened first = openAndWrite(folder.path());
    require(first.log.size() <= first.keyLines.size() + 1,
            "opening logs at most one line besides those about keys");
    const std::vector<fs::path> moved = movedAside(folder.path());
    require(moved.size() <= 1, "at most one file is moved aside");
    if (first.inMemory) {
        require(moved.empty() && cs::fuzz::readFile(file) == bytes,
                "a save kept in memory leaves its file untouched");
        return 0;
    }
    if (!moved.empty()) {
        require(cs::fuzz::readFile(moved.front()) == bytes, "the moved-aside file is unchanged");
        require(first.found.empty(), "a save moved aside starts empty");
    }

    Values expected = first.found;
    expected[kProbeKey] = std::int32_t{7};
    const Opened second = openAndWrite(folder.path());
    require(second.log == second.keyLines && second.keyLines.size() <= first.keyLines.size() &&
                !second.inMemory,
            "the save the game wrote opens cleanly");
    require(sameValues(second.found, expected), "the save holds what it held and what was written");
    return 0;
}
