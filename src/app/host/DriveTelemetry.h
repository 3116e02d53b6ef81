#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "race/LineGeometry.h"

namespace cs {

class Engine;
class GameObject;

// What the driving program is told before each frame.
struct DriveTelemetry {
    float t = 0;
    const char* state = "intro";  // "intro", "racing", "failed" or "finished"
    float speed = 0;              // m/s along the car's forward axis
    Vec3 pos, forward, up;
    float progress = 0;  // 0..1 of the driving line
    float offset = 0;
    float heading = 0;
    float halfWidth = 0;
    std::array<LineAhead, 4> ahead{};
    int wheelsOnGround = 0;
    float nitro = 0;
    int checkpoint = -1;
    int coins = 0;
    int stars = 0;
};

// The distances of the `ahead` samples.
inline constexpr std::array<float, 4> kAheadDistances{10, 20, 40, 80};

// One JSON object on one line, without the line's end.
std::string telemetryLine(const DriveTelemetry& telemetry);

// Reads a running race: the car, its place against the level's driving line, the race's
// clock and what the run has earned so far.
class RaceReadout {
  public:
    RaceReadout(Engine& engine, GameObject& car, LineGeometry line);

    DriveTelemetry read() const;
    const LineGeometry& line() const { return line_; }

  private:
    int checkpointPassed() const;
    const char* state() const;

    Engine& engine_;
    GameObject& car_;
    LineGeometry line_;
    std::vector<const GameObject*> checkpoints_;  // in their order along the line
};

}  // namespace cs
