// The game logic's cost per frame in every scene, headless, with the heap allocations a
// steady-state frame makes (every malloc of the process: the game's, Bullet's, SQLite's). Races
// and free drive run once with the time scale at 0 (the game's own pause), so no physics step runs
// and only the scripts' Update and LateUpdate are measured, then with their physics, standing and
// driven by the autopilot.

#include <benchmark/benchmark.h>

#include <string>

#include "app/host/GameSession.h"
#include "support/AllocationCounter.h"
#include "support/Sessions.h"

namespace {

constexpr const char* kProgress = R"(store speed0 int 100
store accel0 int 20000
store ADD int 1
store TutStates int 16
)";

struct SceneCase {
    const char* name;
    const char* scene;
    bool pausePhysics;
    // Scenes that move on by themselves are opened again (untimed) after this many frames.
    int reopenEvery;
    bool autopilot = false;
    const char* settle = "4";  // seconds from each opening to the first frame counted
};

bool openScene(cs::GameSession& session, const SceneCase& c) {
    const bool ok =
        cs::bench::runQuietly(session, std::string("load ") + c.scene + "\nwait " + c.settle +
                                           "\n" + (c.autopilot ? "autopilot on\n" : ""));
    if (c.pausePhysics) {
        session.engine().time().setTimeScale(0);
    }
    return ok;
}

void BM_SceneFrame(benchmark::State& state, SceneCase c) {
    const auto booted = cs::bench::bootedSession();
    cs::GameSession& session = *booted;
    // Opened once before, so what a scene makes the first time it shows is made; then each
    // opening settles (races count in, menus fade in) before frames are counted.
    if (!cs::bench::runQuietly(session, kProgress) ||
        !cs::bench::runQuietly(session, std::string("load ") + c.scene + "\nwait 4\n") ||
        !openScene(session, c)) {
        state.SkipWithError("the scene did not open");
        return;
    }
    // A drive is driven once, untimed, before it is measured: what grows once in a process (a
    // first contact, a first coin) has grown by then.
    if (c.autopilot) {
        for (int i = 0; i < c.reopenEvery; ++i) {
            session.frame();
        }
        openScene(session, c);
    }
    long long frames = 0;
    long long untimedAllocations = 0;
    const long long before = cs::bench::allocationCount();
    for (auto _ : state) {
        if (c.reopenEvery > 0 && ++frames % c.reopenEvery == 0) {
            state.PauseTiming();
            const long long reopenStart = cs::bench::allocationCount();
            openScene(session, c);
            untimedAllocations += cs::bench::allocationCount() - reopenStart;
            state.ResumeTiming();
        }
        session.frame();
    }
    const long long counted = cs::bench::allocationCount() - before - untimedAllocations;
    if (session.engine().scenes().activeSceneName() != c.scene) {
        state.SkipWithError("the scene moved on while measured");
    }
    state.counters["allocs"] = static_cast<double>(counted);
    state.counters["allocs_per_frame"] =
        static_cast<double>(counted) / static_cast<double>(state.iterations());
}

// Every scene but OrbisRelayNew, which hands over to MainMenuNew in its first frame. Scenes that
// move on by themselves (the splash, the relay) are opened again now and then;
// races are opened again, untimed, every 15 s of driving, before the finish.
const SceneCase kCases[] = {
    {"Start", "Start", false, 30, false, "0.5"},
    {"OrbisRelay", "OrbisRelay", false, 30, false, "0.5"},
    {"Main", "Main", false, 0},
    {"MainMenuNew", "MainMenuNew", false, 0},
    {"ModeSelection", "ModeSelection", false, 0},
    {"VehicalSelection", "VehicalSelection", false, 0},
    {"LevelSelction", "LevelSelction", false, 0},
    {"LevelSelctionImpossibe", "LevelSelctionImpossibe", false, 0},
    {"AdTest", "AdTest", false, 0},
    {"TestYard", "TestYard", false, 0},
    {"LevelsScene_paused", "LevelsScene", true, 0},
    {"LevelsScene_physics", "LevelsScene", false, 0},
    {"LevelsScene_driving", "LevelsScene", false, 900, true},
    {"ImpossibleStunts_paused", "ImpossibleStunts", true, 0},
    {"ImpossibleStunts_physics", "ImpossibleStunts", false, 0},
    {"ImpossibleStunts_driving", "ImpossibleStunts", false, 900, true},
    {"FreeMode_paused", "FreeMode", true, 0},
    {"FreeMode_physics", "FreeMode", false, 0},
};

}  // namespace

int main(int argc, char** argv) {
    for (const SceneCase& c : kCases) {
        benchmark::RegisterBenchmark((std::string("BM_SceneFrame/") + c.name).c_str(),
                                     BM_SceneFrame, c)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
