// The autopilot demo's whole run, headless: the first run's tutorial, then all thirty levels
// driven and claimed. Reports the game time played as a multiple of the wall time it took.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/host/AutopilotTour.h"
#include "app/host/GameSession.h"
#include "support/Sessions.h"

namespace {

void BM_AutopilotTour(benchmark::State& state) {
    double gameSeconds = 0;
    int failures = 0;
    for (auto _ : state) {
        const auto session = cs::bench::bootedSession();
        std::ostringstream table;
        std::ostringstream problems;
        failures += cs::runAutopilotTour(*session, table, problems) == 0 ? 0 : 1;
        gameSeconds += session->engine().time().realtimeSinceStartup();
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["unfinished_runs"] = failures;
}
BENCHMARK(BM_AutopilotTour)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
