// The game logic's cost per frame in each scene, headless, with the heap allocations a
// steady-state frame makes. Race and free drive run with the time scale at 0 (the game's own
// pause), so no physics step runs and only the scripts' Update and LateUpdate are measured.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

#include "app/host/GameSession.h"
#include "app/host/ScriptParser.h"
#include "app/host/ScriptRunner.h"

namespace {

// Every operator new of the process counts here. Replacing operator new is process-wide by
// nature, so this counter is the benchmark binary's one process-wide value.
std::atomic<long long> allocationCount{0};

void* allocate(std::size_t size, std::size_t alignment) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    const std::size_t bytes = size == 0 ? 1 : size;
    void* memory =
        alignment <= alignof(std::max_align_t)
            ? std::malloc(bytes)
            : std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size, 0);
}
void* operator new[](std::size_t size) {
    return allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace {

constexpr const char* kProgress = R"(store speed0 int 100
store accel0 int 20000
store ADD int 1
store TutStates int 16
)";

struct SceneCase {
    const char* scene;
    bool pausePhysics;
    // Scenes that move on by themselves are opened again (untimed) after this many frames.
    int reopenEvery;
    bool autopilot = false;
};

bool runScript(cs::GameSession& session, const std::string& text) {
    std::string error;
    const auto commands = cs::parseScript(text, error);
    if (!commands) {
        return false;
    }
    std::ostringstream quiet;
    cs::ScriptRunner runner(session, quiet, quiet);
    return runner.run(*commands) == 0;
}

bool openScene(cs::GameSession& session, const SceneCase& c) {
    const bool ok = runScript(session, std::string("load ") + c.scene + "\nwait 0.5\n" +
                                           (c.autopilot ? "autopilot on\n" : ""));
    if (c.pausePhysics) {
        session.engine().time().setTimeScale(0);
    }
    return ok;
}

void BM_SceneFrame(benchmark::State& state, SceneCase c) {
    cs::SessionOptions options;
    options.memorySave = true;
    cs::GameSession session(std::move(options));
    session.boot();
    session.frame();
    // Settles first: races count in and menus fade in for a few seconds.
    if (!runScript(session, kProgress) ||
        !runScript(session, std::string("load ") + c.scene + "\nwait 4\n") ||
        !openScene(session, c)) {
        state.SkipWithError("the scene did not open");
        return;
    }
    long long frames = 0;
    long long untimedAllocations = 0;
    const long long before = allocationCount.load();
    for (auto _ : state) {
        if (c.reopenEvery > 0 && ++frames % c.reopenEvery == 0) {
            state.PauseTiming();
            const long long reopenStart = allocationCount.load();
            openScene(session, c);
            untimedAllocations += allocationCount.load() - reopenStart;
            state.ResumeTiming();
        }
        session.frame();
    }
    const long long counted = allocationCount.load() - before - untimedAllocations;
    if (session.engine().scenes().activeSceneName() != c.scene) {
        state.SkipWithError("the scene moved on while measured");
    }
    state.counters["allocs"] = static_cast<double>(counted);
    state.counters["allocs_per_frame"] =
        static_cast<double>(counted) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(BM_SceneFrame, Start, SceneCase{"Start", false, 30})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, Main, SceneCase{"Main", false, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, ModeSelection, SceneCase{"ModeSelection", false, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, LevelSelction, SceneCase{"LevelSelction", false, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, LevelsScene_paused, SceneCase{"LevelsScene", true, 0})
    ->Unit(benchmark::kMicrosecond);
// For comparison: a race frame with its physics step, standing and driven by the autopilot
// (the race is opened again, untimed, every 20 s of racing).
BENCHMARK_CAPTURE(BM_SceneFrame, LevelsScene_physics, SceneCase{"LevelsScene", false, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, LevelsScene_driving, SceneCase{"LevelsScene", false, 1200, true})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, FreeMode_paused, SceneCase{"FreeMode", true, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
