// A 60-second race, physics and game logic, headless: how many times faster than real time it
// runs. Each iteration boots a fresh game, opens the GT level 0 and lets the autopilot drive.
#include <benchmark/benchmark.h>

#include "app/host/GameSession.h"
#include "app/host/ScriptParser.h"
#include "app/host/ScriptRunner.h"

#include <sstream>

namespace {

constexpr const char* kRace = R"(store speed0 int 100
store accel0 int 20000
store steering0 float 32
load LevelsScene
autopilot on
)";
constexpr int kRaceFrames = 60 * 60;

void BM_SixtySecondRace(benchmark::State& state) {
    std::string error;
    const auto commands = cs::parseScript(kRace, error);
    for (auto _ : state) {
        state.PauseTiming();
        cs::SessionOptions options;
        options.memorySave = true;
        cs::GameSession session(std::move(options));
        session.boot();
        session.frame();
        std::ostringstream quiet;
        cs::ScriptRunner runner(session, quiet, quiet);
        runner.run(*commands);
        state.ResumeTiming();
        for (int frame = 0; frame < kRaceFrames; ++frame) {
            session.frame();
        }
    }
    state.counters["x_realtime"] = benchmark::Counter(
        60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SixtySecondRace)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
