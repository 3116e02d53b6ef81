/*
 * Holds the best run of each level and converts the list to and from JSON. Parsing takes a whole
 * book or none: the first bad entry ends it with a problem text. A level has at most one entry,
 * which offer keeps by replacing in place and parse by refusing duplicates, so a search can stop
 * at its first match.
 */
#include "race/RecordBook.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/DeviceClock.h"

namespace cs {

namespace {

using Json = nlohmann::json;

// Compares with generated names instead of taking the text apart, so just the exact forms pass:
// "gt-01" does, "gt-1" and "gt-16" do not. A change to recordName therefore changes which saved
// books can be read.
bool validName(const std::string& name) {
    for (const bool impossible : {false, true}) {
        for (int level = 1; level <= 15; ++level) {
            if (name == recordName(impossible, level)) {
                return true;
            }
        }
    }
    return false;
}

// The record at `index`; nothing, with the problem, for an entry that is not one.
std::optional<LevelRecord> readRecord(const Json& entry, std::size_t index, std::string& problem) {
    const std::string where = "records[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        problem = where + ": not an object";
        return std::nullopt;
    }
    // Uses find because operator[] on a constant JSON object requires the key to exist. The type
    // is tested before the value is read, since get throws on a wrong type.
    auto field = [&](const char* name, auto check) {
        const auto it = entry.find(name);
        if (it == entry.end() || !check(*it)) {
            problem = where + "." + name + ": missing or out of range";
            return false;
        }
        return true;
    };
    LevelRecord record;
    // Stops at the first field that fails, so `problem` names that one: an entry with a bad level
    // and a bad time reports the level.
    const bool ok =
        field("level",
              [&](const Json& v) { return v.is_string() && validName(v.get<std::string>()); }) &&
        field("time",
              [](const Json& v) {
                  return v.is_number() && v.get<double>() > 0 && v.get<double>() < 1e6;
              }) &&
        field("stars",
              [](const Json& v) {
                  return v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 3;
              }) &&
        field("car",
              [](const Json& v) {
                  return v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 9;
              }) &&
        field("date", [](const Json& v) {
            return v.is_string() && parseLocalDateTime(v.get<std::string>()).has_value();
        });
    if (!ok) {
        return std::nullopt;
    }
    // Reached only when the five fields passed, so the keys exist and the conversions fit their
    // types.
    record.level = entry["level"].get<std::string>();
    record.time = entry["time"].get<float>();
    record.stars = entry["stars"].get<int>();
    record.car = entry["car"].get<int>();
    record.date = entry["date"].get<std::string>();
    return record;
}

}  // namespace

std::string recordName(bool impossible, int level) {
    // The level is padded to two digits, 3 giving "gt-03"; the longest name in use, "imp-15",
    // needs 7 bytes with its terminator.
    char name[16];
    std::snprintf(name, sizeof name, "%s-%02d", impossible ? "imp" : "gt", level);
    return name;
}

std::optional<RecordBook> RecordBook::parse(std::string_view text, std::string& problem) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested below.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("records") ||
        !json["records"].is_array()) {
        problem = json.is_discarded() ? "not JSON" : "records: missing or not a list";
        return std::nullopt;
    }
    RecordBook book;
    const Json& list = json["records"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::optional<LevelRecord> record = readRecord(list[i], i, problem);
        if (!record) {
            return std::nullopt;
        }
        if (book.find(record->level) != nullptr) {
            problem = "records[" + std::to_string(i) + "].level: " + record->level + " twice";
            return std::nullopt;
        }
        book.records_.push_back(std::move(*record));
    }
    return book;
}

std::string RecordBook::text() const {
    Json list = Json::array();
    for (const LevelRecord& record : records_) {
        // The JSON library reads a braced list of pairs that each start with a string as an
        // object, so this appends one object, not nested arrays.
        list.push_back({{"level", record.level},
                        {"time", record.time},
                        {"stars", record.stars},
                        {"car", record.car},
                        {"date", record.date}});
    }
    return Json{{"records", list}}.dump(2) + "\n";
}

// The pointer leads into the book's vector, so a later offer that appends a record can leave it
// dangling.
const LevelRecord* RecordBook::find(std::string_view level) const {
    for (const LevelRecord& record : records_) {
        if (record.level == level) {
            return &record;
        }
    }
    return nullptr;
}

bool RecordBook::offer(const LevelRecord& record) {
    for (LevelRecord& kept : records_) {
        if (kept.level == record.level) {
            // A tie keeps the older run: with 41.5 kept, an offered 41.5 is refused and 41.4
            // replaces it.
            if (record.time >= kept.time) {
                return false;
            }
            kept = record;
            return true;
        }
    }
    records_.push_back(record);
    return true;
}

}  // namespace cs
