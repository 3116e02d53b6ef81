#pragma once

#include <array>
#include <iosfwd>
#include <memory>

#include "app/host/DriveCommandLine.h"
#include "app/host/DriveTelemetry.h"
#include "engine/replay/DriveControls.h"
#include "engine/replay/ReplayFile.h"
#include "scenes/levels/LevelLibrary.h"

namespace cs {

class CarRecovery;
class GameObject;
class GameSession;
class RaycastCar;

// One level driven from outside a frame at a time, headless or in the window: what
// `carstunts drive` and a replay share.
class DrivenRun {
  public:
    // The level started as `drive` starts it; nothing, with one line on `err`, when it cannot.
    static std::unique_ptr<DrivenRun> start(const DriveOptions& options, std::ostream& err);
    // The same on these levels in place of the shipped ones.
    static std::unique_ptr<DrivenRun> start(const DriveOptions& options,
                                            std::shared_ptr<const LevelLibrary> levels,
                                            std::ostream& err);
    ~DrivenRun();
    DrivenRun(const DrivenRun&) = delete;
    DrivenRun& operator=(const DrivenRun&) = delete;

    DriveTelemetry read() const { return readout_.read(); }
    // One frame with these controls.
    void step(const DriveControls& controls);
    // The run's result, `last` being what `read` gave after its last frame.
    RunResult result(const DriveTelemetry& last) const;
    // The car's tuning: speed, nitro, accel, steering.
    std::array<int, 4> tuning() const;
    GameSession& session() { return *session_; }

  private:
    DrivenRun(std::unique_ptr<GameSession> session, GameObject& car, int carIndex);
    void applyNitro(bool held);

    std::unique_ptr<GameSession> session_;
    RaycastCar& car_;
    CarRecovery* recovery_;
    RaceReadout readout_;
    int carIndex_;
    bool boosting_ = false;
};

// Whether the run ends before the frame `now` was read for: finished, failed or out of time.
bool runIsOver(const DriveTelemetry& now, double maxSeconds);

// The last line `drive` and `replay` print.
void printDone(std::ostream& out, const RunResult& result);

}  // namespace cs
