/*
 * Fills the records screen from one read of the record book. A row's place in the list decides its
 * set and level, and recordRow turns the record found, or its absence, into text.
 */
#include "menus/RecordsList.h"

#include <cstdio>

#include "engine/Engine.h"
#include "model/LevelProgress.h"
#include "race/RaceRecords.h"

namespace cs {

std::string recordRow(bool impossible, int level, const LevelRecord* record) {
    const std::string name = std::string(impossible ? "IMP " : "GT ") + std::to_string(level);
    if (record == nullptr) {
        return name + "   no record";
    }
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s", static_cast<double>(record->time));
    std::string date = record->date.substr(0, 16);
    if (date.size() > 10) {
        // Overwrites the character between day and time after the cut to 16, giving "2026-12-24
        // 18:30"; the size test keeps the index valid for a short or empty date.
        date[10] = ' ';
    }
    return name + "   " + time + "   " + std::to_string(record->stars) +
           (record->stars == 1 ? " star" : " stars") + "   car " + std::to_string(record->car + 1) +
           "   " + date;
}

void RecordsList::Start() {
    const RecordBook book = RaceRecords(engine()).read();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool impossible = i >= static_cast<std::size_t>(kLevelCount);
        // With 15 levels a set, row 14 is GT 15 and row 15 wraps to impossible 1.
        const int level = static_cast<int>(i % static_cast<std::size_t>(kLevelCount)) + 1;
        if (Text* row = rows[i].get()) {
            row->text = recordRow(impossible, level, book.find(recordName(impossible, level)));
        }
    }
}

void RecordsList::backBtn() {
    engine().scenes().LoadScene("ModeSelection");
}

}  // namespace cs
