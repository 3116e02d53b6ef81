// Sixty seconds of racing, physics and game logic, headless: how many times faster than real time
// it runs. The autopilot drives GT level 15, the longest, in a tuned car; when it finishes, the
// level is opened again. Only the frames in which the race clock runs are timed: the level's
// opening, its count-in and what follows the finish are not, so all 60 s are spent driving. The
// same 60 s are raced once before, untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/host/GameSession.h"
#include "race/GamePlayController.h"
#include "support/AllocationCounter.h"
#include "support/Sessions.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTunedCar = R"(store speed0 int 100
store accel0 int 20000
store steering0 float 32
)";
constexpr const char* kStartRace = R"(store SelectedLevel int 14
load LevelsScene
autopilot on
)";
constexpr double kRaceSeconds = 60.0;
// Raced first, untimed, so that what grows once in a process (a first contact, a first coin)
// has grown before the 60 s are counted.
constexpr double kWarmUpSeconds = kRaceSeconds;
// A race clock that stood still this long means the race is over.
constexpr int kStillFrames = 30;
constexpr int kMaxFrames = 60 * 60 * 10;

float raceClock(cs::GameSession& session) {
    const cs::GamePlayController* race = cs::GamePlayController::instance(session.engine());
    return race != nullptr ? race->timer : 0.0f;
}

struct Racing {
    Clock::duration wall{};
    double raceSeconds = 0;
    long long frames = 0;
    long long allocations = 0;
};

// Runs frames until the race clock has run for `seconds`, opening the level again after each
// finish; what happens while the clock stands is not counted.
bool race(cs::GameSession& session, Racing& racing, double seconds) {
    if (!cs::bench::runQuietly(session, kStartRace)) {
        return false;
    }
    bool clockRan = false;
    bool opening = true;  // the frame after a load starts the level and its clock
    int still = 0;
    for (int frame = 0; frame < kMaxFrames && racing.raceSeconds < seconds; ++frame) {
        if (opening) {
            session.frame();
            opening = false;
            continue;
        }
        const float before = raceClock(session);
        const long long allocated = cs::bench::allocationCount();
        const Clock::time_point start = Clock::now();
        session.frame();
        const Clock::duration spent = Clock::now() - start;
        const float after = raceClock(session);
        if (after > before) {
            racing.wall += spent;
            racing.raceSeconds += after - before;
            racing.allocations += cs::bench::allocationCount() - allocated;
            ++racing.frames;
            clockRan = true;
            still = 0;
        } else if (clockRan && ++still >= kStillFrames) {
            if (!cs::bench::runQuietly(session, kStartRace)) {
                return false;
            }
            opening = true;
            clockRan = false;
            still = 0;
        }
    }
    return racing.raceSeconds >= seconds;
}

void BM_SixtySecondRace(benchmark::State& state) {
    Racing total;
    for (auto _ : state) {
        const auto session = cs::bench::bootedSession();
        Racing warmUp;
        Racing racing;
        if (!cs::bench::runQuietly(*session, kTunedCar) ||
            !race(*session, warmUp, kWarmUpSeconds) || !race(*session, racing, kRaceSeconds)) {
            state.SkipWithError("the race did not run for 60 s");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(racing.wall).count());
        total.wall += racing.wall;
        total.raceSeconds += racing.raceSeconds;
        total.frames += racing.frames;
        total.allocations += racing.allocations;
    }
    const double wallSeconds = std::chrono::duration<double>(total.wall).count();
    state.counters["race_s"] = total.raceSeconds / static_cast<double>(state.iterations());
    state.counters["x_realtime"] = total.raceSeconds / wallSeconds;
    state.counters["allocs_per_frame"] =
        static_cast<double>(total.allocations) / static_cast<double>(total.frames);
}
BENCHMARK(BM_SixtySecondRace)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
