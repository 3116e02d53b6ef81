// The records list: a level keeps its fastest finished run, and a list that is not one is
// refused naming the field.
#include <gtest/gtest.h>

#include <string>

#include "race/RecordBook.h"

namespace cs {
namespace {

// Car and date are fixed, so two records made with the same level, time and stars compare equal.
LevelRecord record(const char* level, float time, int stars = 3) {
    return {level, time, stars, 2, "2026-12-24T18:30:00"};
}

TEST(RecordBookTest, KeepsTheFastestRunOfEachLevel) {
    RecordBook book;
    EXPECT_TRUE(book.offer(record("gt-01", 30.0f, 2)));
    EXPECT_TRUE(book.offer(record("imp-15", 80.0f)));
    EXPECT_FALSE(book.offer(record("gt-01", 30.0f))) << "a tie keeps the first";
    EXPECT_FALSE(book.offer(record("gt-01", 31.5f)));
    EXPECT_TRUE(book.offer(record("gt-01", 24.25f)));
    // Two, not three: the faster gt-01 run took the place of the old one.
    ASSERT_EQ(book.records().size(), 2u);
    EXPECT_EQ(*book.find("gt-01"), record("gt-01", 24.25f));
    EXPECT_EQ(book.find("gt-02"), nullptr);

    std::string problem;
    // Through text and back, the book must come out the same, times included.
    const std::optional<RecordBook> back = RecordBook::parse(book.text(), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->records(), book.records());
}

TEST(RecordBookTest, RefusesAListThatIsNotOneNamingTheField) {
    const std::string good =
        R"({"level":"gt-01","time":24.5,"stars":3,"car":0,"date":"2026-12-24T18:30:00"})";
    // Swaps the first match of `from` in a good entry, so one field is wrong at a time. `from`
    // must occur in it, or replace throws.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string entry = good;
        entry.replace(entry.find(from), from.size(), to);
        return R"({"records":[)" + entry + "]}";
    };
    // The message gives the entry's index and the field. February 30 has the right form but is no
    // date, and a repeated level is reported at its second entry.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"", "not JSON"},
        {"{\"records\":3}", "records: missing or not a list"},
        {"{\"records\":[7]}", "records[0]: not an object"},
        {with("gt-01", "gt-16"), "records[0].level: missing or out of range"},
        {with("24.5", "-1"), "records[0].time: missing or out of range"},
        {with("\"stars\":3", "\"stars\":4"), "records[0].stars: missing or out of range"},
        {with("\"car\":0", "\"car\":\"0\""), "records[0].car: missing or out of range"},
        {with("12-24", "02-30"), "records[0].date: missing or out of range"},
        {R"({"records":[)" + good + "," + good + "]}", "records[1].level: gt-01 twice"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(RecordBook::parse(c.text, problem)) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

TEST(RecordBookTest, NamesLevelsAsTheirFilesAre) {
    // The flag picks the prefix, and the number is padded to two digits.
    EXPECT_EQ(recordName(false, 1), "gt-01");
    EXPECT_EQ(recordName(true, 15), "imp-15");
}

}  // namespace
}  // namespace cs
