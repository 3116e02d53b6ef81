// A level with a loop raced by the autopilot in the race scene, as `carstunts drive` and
// `level check` play it: over the loop's top the car is upside down with its wheels on the road,
// lined up with it as the driver interface reads it, and it comes down the other side and
// finishes; on a test level and on a shipped one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "app/host/DriveRun.h"
#include "app/host/DriveTelemetry.h"
#include "app/host/GameSession.h"
#include "app/host/LevelFiles.h"
#include "race/Autopilot.h"
#include "race/LineGeometry.h"
#include "race/TrackWaypoints.h"
#include "unit/level_text.h"
#include "vehicle/RaycastCar.h"

namespace cs {
namespace {

constexpr const char* kLoopLevel = R"({
  "style": {"set": "impossible", "width": 8.5, "surfaceHeight": 40, "thickness": 0.8,
            "colours": {"road": [0.2, 0.45, 0.85], "ramp": [0.95, 0.55, 0.1]},
            "crashFloor": {"depth": 30, "margin": 300}},
  "road": {"apron": 15, "pieces": [
    {"type": "straight", "length": 60},
    {"type": "loop", "length": 100},
    {"type": "straight", "length": 120}]},
  "spawn": {"at": 0, "height": 1},
  "placements": [],
  "finish": {"at": 200, "camera": {"along": 15, "across": 8, "up": 4, "lookUp": 1}}
})";
constexpr float kMostRaceSeconds = 40.0f;
constexpr float kLoopTopAbove = 15.0f;  // metres over the spawn
constexpr int kShippedLoopLevel = 6;    // impossible level 6: a loop after its first jump
constexpr float kMostShippedSeconds = 60.0f;

// The shipped levels with the loop level in impossible level 1's place.
std::shared_ptr<const LevelLibrary> withLoopLevel() {
    std::string problem;
    auto shipped = loadShippedLevels(problem);
    EXPECT_NE(shipped, nullptr) << problem;
    auto levels = std::make_shared<LevelLibrary>(*shipped);
    levels->level(LevelSet::Impossible, 0) = test::levelFromText(kLoopLevel);
    return levels;
}

// How a run over a loop went: the frames spent upside down over its top with the wheels on the
// road, and how the run ended.
struct LoopRun {
    int upsideDownOnWheels = 0;
    int linedUpOverTheTop = 0;  // of those frames: well inside the road, pointing along it
    std::string state;
    float seconds = 0;
};

// The autopilot races impossible level `level` (1 to 15) of `levels` in the race scene.
LoopRun driveOverTheLoop(std::shared_ptr<const LevelLibrary> levels, int level, float mostSeconds) {
    SessionOptions sessionOptions;
    sessionOptions.memorySave = true;
    sessionOptions.levels = std::move(levels);
    GameSession session(sessionOptions);
    DriveOptions options;
    options.impossible = true;
    options.level = level;
    std::ostringstream problems;
    GameObject* car = startDrivenLevel(session, options, problems);
    EXPECT_NE(car, nullptr) << problems.str();
    if (car == nullptr) {
        return {};
    }
    car->GetComponent<RaycastCar>()->externalInput = false;
    car->AddComponent<Autopilot>();
    Engine& engine = session.engine();
    const RaceReadout readout(engine, *car,
                              LineGeometry(*engine.scenes().findObjectOfType<TrackWaypoints>()));
    DriveTelemetry now = readout.read();
    const float spawnHeight = now.pos.y;
    LoopRun run;
    while (std::string_view(now.state) != "finished" && std::string_view(now.state) != "failed" &&
           now.t < mostSeconds && session.frame()) {
        now = readout.read();
        if (now.up.y < -0.5f && now.wheelsOnGround >= 3 &&
            now.pos.y > spawnHeight + kLoopTopAbove) {
            ++run.upsideDownOnWheels;
            run.linedUpOverTheTop += std::abs(now.offset) < 3.0f && std::abs(now.heading) < 15.0f;
        }
    }
    run.state = now.state;
    run.seconds = now.t;
    return run;
}

void expectOverTheLoopAndFinished(const LoopRun& run) {
    EXPECT_GT(run.upsideDownOnWheels, 5) << "frames upside down over the loop's top, wheels down";
    EXPECT_EQ(run.linedUpOverTheTop, run.upsideDownOnWheels)
        << "upside down, offset and heading as read";
    EXPECT_EQ(run.state, "finished") << "at " << run.seconds << " s";
}

TEST(LoopDriveTest, OverTheLoopsTopTheCarIsUpsideDownOnItsWheelsAndComesOutTheOtherSide) {
    expectOverTheLoopAndFinished(driveOverTheLoop(withLoopLevel(), 1, kMostRaceSeconds));
}

// The same over the loop of a shipped level, impossible level 6, and on over its second jump to
// the finish.
TEST(LoopDriveTest, TheShippedLoopOfImpossibleSixIsDrivenUpsideDownAndOnToTheFinish) {
    std::string problem;
    const LoopRun run =
        driveOverTheLoop(loadShippedLevels(problem), kShippedLoopLevel, kMostShippedSeconds);
    EXPECT_TRUE(problem.empty()) << problem;
    expectOverTheLoopAndFinished(run);
}

}  // namespace
}  // namespace cs
