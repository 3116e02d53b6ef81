#include "play_kill_save.h"

#include <sqlite3.h>

#include <sstream>
#include <system_error>

#include "engine/PreferenceStore.h"

namespace cs::playkill {

namespace fs = std::filesystem;

namespace {

std::string integrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        result = sqlite3_step(statement) == SQLITE_ROW
                     ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                     : sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

}  // namespace

std::vector<SaveWrite> reportedWrites(const std::string& output) {
    std::vector<SaveWrite> writes;
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        std::istringstream line(output.substr(start, end - start));
        std::string stamp;
        std::string kind;
        SaveWrite write;
        if (line >> stamp >> kind >> write.key && kind == "store") {
            std::getline(line >> std::ws, write.value);
            writes.push_back(std::move(write));
        }
    }
    return writes;
}

void apply(const std::vector<SaveWrite>& writes, SaveState& state) {
    for (const SaveWrite& write : writes) {
        state[write.key] = write.value;
    }
}

bool copySave(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::remove_all(to, error);
    fs::create_directories(to, error);
    for (const std::string suffix : {"", "-wal"}) {
        const fs::path file = from / (std::string(kSaveFileName) + suffix);
        if (!error && fs::exists(file)) {
            fs::copy_file(file, to / file.filename(), error);
        }
    }
    return !error;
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
    const std::string integrity = integrityCheck(scratch / kSaveFileName);
    if (integrity != "ok") {
        reading.problems.push_back("integrity_check: " + integrity);
    }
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
