// The autopilot drives every level of both sets with the stock car, as the headless main job
// does, and prints the table of times and stars.
#include "app/host/AutopilotTour.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/host/GameSession.h"

namespace cs {
namespace {

TEST(AutopilotTourTest, EveryLevelOfBothSetsIsFinishedWithAtLeastOneStar) {
    SessionOptions options;
    options.memorySave = true;
    GameSession session(std::move(options));
    session.boot();
    session.frame();
    std::ostringstream table;
    std::ostringstream problems;
    EXPECT_EQ(runAutopilotTour(session, table, problems), 0) << problems.str();
    std::cout << table.str();
    const std::string text = table.str();
    EXPECT_EQ(text.find("not finished"), std::string::npos);
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);  // the heading
    int rows = 0;
    while (std::getline(lines, line)) {
        std::istringstream row(line);
        std::string set;
        int level = 0;
        float seconds = 0;
        int stars = 0;
        row >> set >> level >> seconds >> stars;
        EXPECT_GE(stars, 1) << line;
        ++rows;
    }
    EXPECT_EQ(rows, 30);
}

}  // namespace
}  // namespace cs
