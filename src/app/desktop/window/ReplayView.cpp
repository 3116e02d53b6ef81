#include "app/desktop/window/ReplayView.h"

#include <limits>

#include "app/desktop/input/TouchControls.h"
#include "app/desktop/render/Screenshot.h"
#include "app/host/DrivenRun.h"
#include "app/host/GameSession.h"
#include "engine/WidgetLayout.h"

namespace cs {

namespace {

constexpr double kEndShownSeconds = 1.5;

double secondsSince(Uint64& last) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    last = now;
    return seconds;
}

}  // namespace

ReplayView::ReplayView(Window& window, DrivenRun& run, FontAtlas* font, Sound sound)
    : window_(window),
      run_(run),
      painter_(font, batch_),
      clock_(run.session().engine().time().frameStep()) {
    if (sound == Sound::On) {
        audio_.emplace(run.session().engine());
    }
}

std::optional<RunResult> ReplayView::play(const Replay& replay) {
    const std::vector<ControlSteps>& frames = replay.frames;
    DriveTelemetry now = run_.read();
    std::size_t next = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    while (next < frames.size() && !runIsOver(now, std::numeric_limits<double>::infinity())) {
        if (!stillWatched()) {
            return std::nullopt;
        }
        const int steps = clock_.stepsOwed(secondsSince(last));
        for (int i = 0; i < steps && next < frames.size(); ++i) {
            run_.step(replayControls(replay, next++));
            now = run_.read();
            if (runIsOver(now, std::numeric_limits<double>::infinity())) {
                break;
            }
        }
        draw();
        if (steps == 0) {
            SDL_Delay(1);
        }
    }
    const RunResult result = run_.result(now);
    showEnd();
    return result;
}

// The last picture stays up a moment, the run stopped where it ended.
void ReplayView::showEnd() {
    Uint64 last = SDL_GetPerformanceCounter();
    for (double shown = 0; shown < kEndShownSeconds && stillWatched();
         shown += secondsSince(last)) {
        draw();
        SDL_Delay(10);
    }
}

bool ReplayView::stillWatched() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            windowClosed_ = true;
            return false;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
            return false;
        }
    }
    return true;
}

void ReplayView::draw() {
    paint();
    if (audio_) {
        audio_->update();
    }
    window_.present();
}

void ReplayView::paint() {
    Engine& engine = run_.session().engine();
    const SDL_Point size = window_.drawableSize();
    const bool overWorld = world_.draw(engine, size.x, size.y);
    std::vector<PlacedWidget> widgets = placeWidgets(engine.scenes());
    removeTouchControls(widgets);
    batch_.begin(size.x, size.y);
    painter_.paint(widgets, CanvasView::fit(static_cast<float>(size.x), static_cast<float>(size.y)),
                   entry_, overWorld);
    batch_.end();
}

bool ReplayView::saveLastFrame(const std::string& path) {
    paint();
    const SDL_Point size = window_.drawableSize();
    const bool saved = saveScreenshot(path, size.x, size.y);
    window_.present();
    return saved;
}

}  // namespace cs
