// A steady frame of driving takes no memory from the heap: every malloc of the process is
// counted (the benchmarks' counter stands in for malloc in this binary), over 600 frames of a
// level driven by the autopilot from the frame after its opening, after the same drive once
// before so that what grows once in a process has grown. The frames counted include the end of
// the level's intro, the motion blur coming on, and a coin picked up and flown to the counter.

#include <gtest/gtest.h>

#include <string>

#include "app/host/GameSession.h"
#include "model/ProgramValues.h"
#include "race/GamePlayController.h"
#include "support/AllocationCounter.h"
#include "support/Sessions.h"

namespace cs {
namespace {

constexpr int kDrivenFrames = 600;
// A car tuned as the benchmarks tune it, so that it reaches the first coins in time.
constexpr const char* kProgress = R"(store speed0 int 100
store accel0 int 20000
store TutStates int 16
)";

struct LevelCase {
    const char* name;
    const char* selectKey;  // the level set's key of the chosen level
    const char* scene;
};

const LevelCase kLevels[] = {
    {"GtLevel1", "SelectedLevel", "LevelsScene"},
    {"ImpossibleLevel1", "SelectedLevel1", "ImpossibleStunts"},
};

std::string startDriving(const LevelCase& level) {
    return std::string("store ") + level.selectKey + " int 0\nload " + level.scene +
           "\nautopilot on\n";
}

struct Drive {
    long long allocations = 0;
    int coinsPicked = 0;
    float raceSeconds = 0;
};

Drive drive(GameSession& session, int frames) {
    Engine& engine = session.engine();
    const int coinsBefore = programValues(engine).coinCollector;
    const float clockBefore = GamePlayController::instance(engine)->timer;
    const long long before = bench::allocationCount();
    for (int i = 0; i < frames; ++i) {
        session.frame();
    }
    Drive result;
    result.allocations = bench::allocationCount() - before;
    result.coinsPicked = programValues(engine).coinCollector - coinsBefore;
    result.raceSeconds = GamePlayController::instance(engine)->timer - clockBefore;
    return result;
}

class SteadyDrivingTest : public testing::TestWithParam<LevelCase> {};

TEST_P(SteadyDrivingTest, TakesNoHeapMemoryInAFrame) {
    const LevelCase& level = GetParam();
    const auto session = bench::bootedSession();
    ASSERT_TRUE(bench::runQuietly(*session, kProgress));
    ASSERT_TRUE(bench::runQuietly(*session, startDriving(level)));
    drive(*session, kDrivenFrames);
    ASSERT_TRUE(bench::runQuietly(*session, startDriving(level)));
    session->frame();  // the level's opening: its objects start

    const Drive counted = drive(*session, kDrivenFrames);

    EXPECT_EQ(session->engine().scenes().activeSceneName(), level.scene);
    EXPECT_GT(counted.raceSeconds, 9.0f) << "the race clock should run through the frames";
    EXPECT_GT(counted.coinsPicked, 0) << "the drive should pick up a coin";
    EXPECT_EQ(counted.allocations, 0) << "heap allocations in " << kDrivenFrames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Levels, SteadyDrivingTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<LevelCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace cs
