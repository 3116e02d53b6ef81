#include "app/desktop/window/DesktopGame.h"

#include "app/desktop/render/Screenshot.h"
#include "app/host/GameSession.h"

namespace cs {

DesktopGame::DesktopGame(Window& window, GameSession& session, FontAtlas* font)
    : window_(window),
      session_(session),
      painter_(font, batch_),
      clock_(session.engine().time().frameStep()),
      audio_(session.engine()) {}

bool DesktopGame::run(const Limits& limits) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (long long frame = 1; open_; ++frame) {
        handleEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        const int steps = clock_.stepsOwed(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        for (int i = 0; i < steps && open_; ++i) {
            stepEngine();
        }
        audio_.update();
        draw();
        if (limits.frames && frame >= *limits.frames) {
            open_ = false;
        }
        if (!open_ && limits.screenshot) {
            const SDL_Point size = window_.drawableSize();
            if (!saveScreenshot(*limits.screenshot, size.x, size.y)) {
                return false;
            }
        }
        window_.present();
        // After the first picture, so that it does not wait on SDL's search, and once the
        // sound card's opening is over: SDL's start of either changes tables the other reads.
        if (audio_.settled()) {
            pad_.open();
        }
        if (steps == 0) {
            SDL_Delay(1);  // no vertical sync (a virtual display): leave the processor be
        }
    }
    return true;
}

// The pointer hits the widgets as the last drawn frame placed them: what the player sees.
void DesktopGame::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (entry_.active()) {
            handleTyping(event);
        } else {
            handle(event);
        }
    }
}

void DesktopGame::handle(const SDL_Event& event) {
    Engine& engine = session_.engine();
    if (pad_.handle(event, keys_, engine)) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            open_ = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keys_.key(event.key, engine);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointer_.press(canvasPoint(event.button.x, event.button.y), widgets_, entry_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointer_.release(canvasPoint(event.button.x, event.button.y), widgets_);
            }
            break;
        case SDL_MOUSEMOTION:
            pointer_.move(canvasPoint(event.motion.x, event.motion.y));
            break;
        default:
            break;
    }
}

void DesktopGame::handleTyping(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        entry_.type(event.text.text);
        return;
    }
    if (event.type != SDL_KEYDOWN) {
        if (event.type != SDL_TEXTEDITING) {
            handle(event);
        }
        return;
    }
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            entry_.erase();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            entry_.finish();
            break;
        case SDLK_ESCAPE:
            entry_.cancel();
            break;
        default:
            break;
    }
}

void DesktopGame::stepEngine() {
    Engine& engine = session_.engine();
    pointer_.feed(engine.input());
    keys_.feed(engine, entry_.active(), pad_.held());
    if (!session_.frame()) {
        open_ = false;
    }
}

void DesktopGame::draw() {
    const SDL_Point size = window_.drawableSize();
    drawTimer_.begin();
    const bool overWorld = world_.draw(session_.engine(), size.x, size.y);
    widgets_ = placeWidgets(session_.engine().scenes());
    batch_.begin(size.x, size.y);
    painter_.paint(widgets_,
                   CanvasView::fit(static_cast<float>(size.x), static_cast<float>(size.y)), entry_,
                   overWorld);
    batch_.end();
    drawTimer_.end(size.x, size.y);
}

Vec2 DesktopGame::canvasPoint(int x, int y) const {
    const SDL_Point size = window_.size();
    return CanvasView::fit(static_cast<float>(size.x), static_cast<float>(size.y))
        .toCanvas({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace cs
