// A level with a loop raced by the autopilot in the race scene, as `carstunts drive` and
// `level check` play it: over the loop's top the car is upside down with its wheels on the road,
// lined up with it as the driver interface reads it, and it comes down the other side and
// finishes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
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

// The shipped levels with the loop level in impossible level 1's place.
std::shared_ptr<const LevelLibrary> withLoopLevel() {
    std::string problem;
    auto shipped = loadShippedLevels(problem);
    EXPECT_NE(shipped, nullptr) << problem;
    auto levels = std::make_shared<LevelLibrary>(*shipped);
    levels->level(LevelSet::Impossible, 0) = test::levelFromText(kLoopLevel);
    return levels;
}

TEST(LoopDriveTest, OverTheLoopsTopTheCarIsUpsideDownOnItsWheelsAndComesOutTheOtherSide) {
    SessionOptions sessionOptions;
    sessionOptions.memorySave = true;
    sessionOptions.levels = withLoopLevel();
    GameSession session(sessionOptions);
    DriveOptions options;
    options.impossible = true;
    std::ostringstream problems;
    GameObject* car = startDrivenLevel(session, options, problems);
    ASSERT_NE(car, nullptr) << problems.str();
    car->GetComponent<RaycastCar>()->externalInput = false;
    car->AddComponent<Autopilot>();
    Engine& engine = session.engine();
    const RaceReadout readout(engine, *car,
                              LineGeometry(*engine.scenes().findObjectOfType<TrackWaypoints>()));
    DriveTelemetry now = readout.read();
    const float spawnHeight = now.pos.y;
    int upsideDownOnWheels = 0;
    int linedUpOverTheTop = 0;  // of those frames: near the line, pointing along it
    while (std::string_view(now.state) != "finished" && std::string_view(now.state) != "failed" &&
           now.t < kMostRaceSeconds && session.frame()) {
        now = readout.read();
        if (now.up.y < -0.5f && now.wheelsOnGround >= 3 &&
            now.pos.y > spawnHeight + kLoopTopAbove) {
            ++upsideDownOnWheels;
            linedUpOverTheTop += std::abs(now.offset) < 2.0f && std::abs(now.heading) < 15.0f;
        }
    }
    EXPECT_GT(upsideDownOnWheels, 5) << "frames upside down over the loop's top, wheels down";
    EXPECT_EQ(linedUpOverTheTop, upsideDownOnWheels) << "upside down, offset and heading as read";
    EXPECT_EQ(std::string_view(now.state), "finished") << "at " << now.t << " s";
}

}  // namespace
}  // namespace cs
