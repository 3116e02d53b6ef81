// A row of the records screen: the level, then its record or that it has none.
#include <gtest/gtest.h>

#include "menus/RecordsList.h"
#include "race/RecordBook.h"

namespace cs {
namespace {

TEST(RecordsRowTest, ShowsTheTimeStarsCarAndDateOrNoRecord) {
    const LevelRecord three{"gt-01", 21.2498f, 3, 0, "2026-12-24T18:30:59"};
    const LevelRecord one{"imp-15", 100.005f, 1, 9, "2027-01-02T03:04:05"};
    EXPECT_EQ(recordRow(false, 1, &three), "GT 1   21.25 s   3 stars   car 1   2026-12-24 18:30");
    EXPECT_EQ(recordRow(true, 15, &one), "IMP 15   100.00 s   1 star   car 10   2027-01-02 03:04");
    EXPECT_EQ(recordRow(false, 7, nullptr), "GT 7   no record");
}

}  // namespace
}  // namespace cs
