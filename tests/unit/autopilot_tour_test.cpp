// The autopilot drives every level of both sets, as the headless main job does, with the stock
// car and with the fastest car fully upgraded, and prints the tables of times and stars.
#include "app/host/AutopilotTour.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/host/GameSession.h"

namespace cs {
namespace {

// Drives levels in a simulated session and checks that each is finished with enough stars. One
// test runs the whole tour through runAutopilotTour and reads the printed table back; the others
// use TourSession, which boots once, plays the first run and then fits a car before each level it
// drives. Cars and levels count from 0 in the code, while the tables and messages show levels from
// 1.
constexpr int kLevelsPerSet = 15;
constexpr int kCarCount = 10;
constexpr int kFullyUpgraded = 4;

class TourSession {
  public:
    TourSession() : session_(options()) {
        session_.boot();
        session_.frame();
        // A first run that fails is recorded here with its reasons, but does not stop the test,
        // since a constructor cannot use a fatal assertion.
        EXPECT_TRUE(playFirstRun(session_, problems_)) << problems_.str();
    }

    // The car is fitted first because driveLevel takes no car and drives the one the session
    // holds. Callers switch between cars within one session, so each call fits its own again.
    TourResult drive(int car, int purchases, bool impossible, int level) {
        fitCar(session_, car, purchases);
        return driveLevel(session_, impossible, level, problems_);
    }

  private:
    static SessionOptions options() {
        SessionOptions o;
        o.memorySave = true;
        return o;
    }

    GameSession session_;
    std::ostringstream problems_;
};

// Keeps the table's columns in line: 72.4 seconds with 3 stars becomes "   72.4 s  3". An
// unfinished level gets words instead, since its time would mean nothing beside the others.
std::string cell(const TourResult& r) {
    char text[32];
    if (!r.finished) {
        return "  not finished";
    }
    std::snprintf(text, sizeof text, "%7.1f s  %d", r.raceSeconds, r.stars);
    return text;
}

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
        // The fields are split at white space, so the set's name has to be a single word. If the
        // time is not a number, extraction stops there, stars stays 0 and the check below fails
        // for that row.
        row >> set >> level >> seconds >> stars;
        EXPECT_GE(stars, 1) << line;
        ++rows;
    }
    // Two sets of 15 levels. Without this count, an empty or shortened table would pass, because
    // the loop would have fewer rows to check.
    EXPECT_EQ(rows, 30);
}

// A stretch of one set, so the stretches drive side by side.
struct Stretch {
    bool impossible;
    // Both ends are included and count from 0, so 8 and 14 mean the seven levels shown as 9 to 15.
    int first;
    int last;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Stretch. A failing case then reads "GT 1 to 8" instead of raw bytes.
void PrintTo(const Stretch& s, std::ostream* out) {
    *out << (s.impossible ? "Impossible " : "GT ") << s.first + 1 << " to " << s.last + 1;
}

class UpgradedCarTest : public testing::TestWithParam<Stretch> {};

// Car 9 with every upgrade bought beats the stock car 0 on every level, and by enough for
// three stars.
TEST_P(UpgradedCarTest, FinishesFasterThanTheStockCarWithThreeStars) {
    const Stretch stretch = GetParam();
    // Each stretch has a session of its own, so the cases share no state and can run in separate
    // processes.
    TourSession tour;
    std::ostringstream table;
    table << "set         level   car 0 stock     car 9 upgraded\n";
    for (int level = stretch.first; level <= stretch.last; ++level) {
        const TourResult stock = tour.drive(0, 0, stretch.impossible, level);
        const TourResult upgraded =
            tour.drive(kCarCount - 1, kFullyUpgraded, stretch.impossible, level);
        char row[128];
        // The row is both the table's line and the message of every check below, so a failure
        // shows the two cars' results together.
        std::snprintf(row, sizeof row, "%-10s  %5d  %s  %s\n", stock.set.c_str(), level + 1,
                      cell(stock).c_str(), cell(upgraded).c_str());
        table << row;
        EXPECT_TRUE(stock.finished) << row;
        EXPECT_GE(stock.stars, 1) << row;
        EXPECT_TRUE(upgraded.finished) << row;
        EXPECT_EQ(upgraded.stars, 3) << row;
        EXPECT_LT(upgraded.raceSeconds, stock.raceSeconds) << row;
    }
    std::cout << table.str();
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradedCarTest,
                         testing::Values(Stretch{false, 0, 7}, Stretch{false, 8, 14},
                                         Stretch{true, 0, 7}, Stretch{true, 8, 14}),
                         [](const testing::TestParamInfo<Stretch>& param) {
                             const Stretch& s = param.param;
                             // Test names may hold only letters, digits and underscores, hence
                             // "Gt1To8" here where PrintTo writes spaces.
                             return std::string(s.impossible ? "Impossible" : "Gt") +
                                    std::to_string(s.first + 1) + "To" + std::to_string(s.last + 1);
                         });

// Every car, stock, finishes every level. Slow, so only on request:
// carstunts_tests --gtest_also_run_disabled_tests --gtest_filter='*EveryStockCar*'
TEST(AutopilotTourTest, DISABLED_EveryStockCarFinishesEveryLevel) {
    // One session serves all 300 drives: 10 cars, 2 sets and 15 levels.
    TourSession tour;
    std::ostringstream table;
    for (int car = 0; car < kCarCount; ++car) {
        for (const bool impossible : {false, true}) {
            table << "car " << car << (impossible ? " Impossible" : " GT        ");
            for (int level = 0; level < kLevelsPerSet; ++level) {
                const TourResult r = tour.drive(car, 0, impossible, level);
                EXPECT_TRUE(r.finished) << "car " << car << " " << r.set << " " << level + 1;
                EXPECT_GE(r.stars, 1) << "car " << car << " " << r.set << " " << level + 1;
                char text[24];
                // An unfinished level is shown with a time of 0.0, while 42.5 seconds with 2 stars
                // is shown as 42.5/2.
                std::snprintf(text, sizeof text, " %5.1f/%d", r.finished ? r.raceSeconds : 0.0f,
                              r.stars);
                table << text;
            }
            table << "\n";
        }
    }
    std::cout << table.str();
}

}  // namespace
}  // namespace cs
