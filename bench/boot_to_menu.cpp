// Wall time from nothing to the first main-menu frame a player can press "Play" on, headless:
// the session (save, configuration, services), the boot scene, the splash and relay scenes and
// the menu's build. The headless clock moves one fixed step a frame and never sleeps, so the
// splash's timed waits (game_s) cost only the frames they span, not their seconds.

#include <benchmark/benchmark.h>
#include <memory>

#include "app/host/GameSession.h"
#include "engine/Widgets.h"
#include "support/TempFolder.h"

namespace {

constexpr long long kMaxFrames = 60 * 30;

bool menuPressable(cs::Engine& engine) {
    if (engine.scenes().activeSceneName() != "Main") {
        return false;
    }
    cs::GameObject* play = engine.scenes().find("Play");
    cs::Button* button = play != nullptr ? play->GetComponent<cs::Button>() : nullptr;
    return button != nullptr && button->pressable();
}

// Frames run until the menu can be pressed; 0 when it never could.
long long bootToMenu(cs::GameSession& session) {
    session.boot();
    for (long long frame = 1; frame <= kMaxFrames; ++frame) {
        session.frame();
        if (menuPressable(session.engine())) {
            return frame;
        }
    }
    return 0;
}

// A first install: a new save folder each time. `memorySave` leaves the disk out.
void BM_BootToMenu(benchmark::State& state, bool memorySave) {
    long long frames = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<cs::test::TempFolder>("carstunts-boot");
        state.ResumeTiming();
        {
            cs::SessionOptions options;
            options.memorySave = memorySave;
            options.saveDirectory = folder->path();
            cs::GameSession session(std::move(options));
            frames = bootToMenu(session);
            gameSeconds = session.engine().time().realtimeSinceStartup();
            state.PauseTiming();
        }
        folder.reset();
        state.ResumeTiming();
        if (frames == 0) {
            state.SkipWithError("the main menu never became pressable");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["game_s"] = gameSeconds;
}

BENCHMARK_CAPTURE(BM_BootToMenu, sqlite_save, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BootToMenu, memory_save, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
