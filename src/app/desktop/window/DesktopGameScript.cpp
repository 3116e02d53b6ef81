// DesktopGame under a scenario script: the script decides every step, the window only shows
// them.
#include "app/desktop/render/Screenshot.h"
#include "app/desktop/window/DesktopGame.h"
#include "app/host/GameSession.h"
#include "engine/Engine.h"

namespace cs {

namespace {

// A scripted run goes as fast as the engine can step; drawing each of its frames would leave
// the software renderers of virtual displays far behind, so the window shows some 30 a second.
constexpr double kScriptDrawsPerSecond = 30.0;

}  // namespace

bool DesktopGame::scriptStep() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            open_ = false;
        }
    }
    if (!open_) {
        return false;
    }
    feedScriptHands();
    const bool going = session_.frame();
    world_.followFrame(session_.engine());
    latestShown_ = false;
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto interval = static_cast<Uint64>(static_cast<double>(SDL_GetPerformanceFrequency()) /
                                              kScriptDrawsPerSecond);
    // A timed run draws every frame, so that its frames are the script's.
    if (drawTimer_.on() || now - lastDrawn_ >= interval) {
        showLatestFrame();
    }
    return going;
}

// Only while the script's finger or keys are in use, and once more to let go: between them the
// script's own touches and axes (swipe, throttle, steer) stand.
void DesktopGame::feedScriptHands() {
    Engine& engine = session_.engine();
    const bool pointing = pointer_.busy();
    if (pointing || pointerFed_) {
        pointer_.feed(engine.input());
        pointerFed_ = pointing;
    }
    const bool holding = keys_.holding();
    if (holding || keysHeldFed_) {
        keys_.feed(engine, entry_.active());
        keysHeldFed_ = holding;
    }
    feedKeys();
}

const std::vector<PlacedWidget>& DesktopGame::drawForScript() {
    draw();
    present();
    lastDrawn_ = SDL_GetPerformanceCounter();
    latestShown_ = true;
    return widgets_;
}

void DesktopGame::scriptEvent(const SDL_Event& event) {
    dispatch(event);
}

void DesktopGame::showLatestFrame() {
    if (latestShown_) {
        return;
    }
    lastDrawn_ = SDL_GetPerformanceCounter();
    draw();
    present();
    latestShown_ = true;
}

bool DesktopGame::saveFrame(const std::string& path) {
    draw();
    const SDL_Point size = window_.drawableSize();
    const bool saved = saveScreenshot(path, size.x, size.y);
    present();
    lastDrawn_ = SDL_GetPerformanceCounter();
    latestShown_ = true;
    return saved;
}

}  // namespace cs
