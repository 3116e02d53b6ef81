// The cost of one race second on levels short and long, headless: the first 15 s of racing on
// each in the stock car, driven by the autopilot with the tutorial done (it slows the first
// race down), which should cost the same whatever the level's length (colliders: the level's
// objects in the physics world).
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <string>

#include "app/host/GameSession.h"
#include "engine/Physics.h"
#include "support/Sessions.h"

namespace {

constexpr int kRaceFrames = 15 * 60;

// Opens the level with the autopilot at the wheel and lets the race's intro pass.
bool startRace(cs::GameSession& session, bool impossible, int level) {
    const char* scene = impossible ? "ImpossibleStunts" : "LevelsScene";
    const char* key = impossible ? "SelectedLevel1" : "SelectedLevel";
    return cs::bench::runQuietly(session, std::string("store TutStates int 16\nstore ") + key +
                                              " int " + std::to_string(level - 1) + "\nload " +
                                              scene + "\nautopilot on\nwait 4\n");
}

// Wall time of 15 s of racing on one level, per second of the race.
void BM_RaceSecond(benchmark::State& state, bool impossible) {
    const int level = static_cast<int>(state.range(0));
    std::size_t objects = 0;
    std::chrono::steady_clock::duration racing{};
    for (auto _ : state) {
        state.PauseTiming();
        const auto session = cs::bench::bootedSession();
        if (!startRace(*session, impossible, level)) {
            state.SkipWithError("the race did not start");
            break;
        }
        objects = static_cast<std::size_t>(
            session->engine().physics().bulletWorld().getNumCollisionObjects());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kRaceFrames; ++frame) {
            session->frame();
        }
        racing += std::chrono::steady_clock::now() - start;
    }
    state.counters["colliders"] = static_cast<double>(objects);
    const double raceSeconds = static_cast<double>(state.iterations()) * kRaceFrames / 60.0;
    state.counters["ms_per_race_s"] =
        std::chrono::duration<double, std::milli>(racing).count() / raceSeconds;
}
BENCHMARK_CAPTURE(BM_RaceSecond, GT, false)
    ->Arg(1)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RaceSecond, Impossible, true)
    ->Arg(1)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
