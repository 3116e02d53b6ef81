#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cs {

// A level's best finished run, as the records list keeps it.
struct LevelRecord {
    std::string level;  // "gt-01" ... "imp-15", also the name of its replay file
    float time = 0;     // race seconds
    int stars = 0;
    int car = 0;
    std::string date;  // "2026-12-23T03:15:00", the device's local clock at the finish

    bool operator==(const LevelRecord&) const = default;
};

// The best run of each level, in the order they were first set.
class RecordBook {
  public:
    // The book in `text`; nothing, with `problem` naming the field and what is wrong, for
    // anything else.
    static std::optional<RecordBook> parse(std::string_view text, std::string& problem);
    std::string text() const;

    const std::vector<LevelRecord>& records() const { return records_; }
    const LevelRecord* find(std::string_view level) const;
    // Keeps `record` when its level has none or a slower one; whether it was kept.
    bool offer(const LevelRecord& record);

  private:
    std::vector<LevelRecord> records_;
};

// "gt-01" or "imp-15".
std::string recordName(bool impossible, int level);

}  // namespace cs
