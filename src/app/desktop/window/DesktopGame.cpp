/*
 * Runs the game in a window: each pass of `run` applies the window settings, takes in SDL's
 * events, steps the engine as often as the clock says is due, draws and presents. Held keys and
 * the pointer go through helpers that `stepEngine` feeds to the engine just before a step. `draw`
 * refreshes the placed widgets, and the clicks of the following pass are tested against that list.
 * `open_` turning false ends the loop.
 */
#include "app/desktop/window/DesktopGame.h"

#include "app/desktop/input/KeyNames.h"
#include "app/desktop/input/TouchControls.h"
#include "app/desktop/render/GlRendererName.h"
#include "app/desktop/render/RenderQuality.h"
#include "app/desktop/render/Screenshot.h"
#include "app/desktop/window/RaceFrames.h"
#include "app/host/GameSession.h"
#include "engine/MenuFocus.h"
#include "menus/MenuSettings.h"
#include "model/DesktopSettings.h"

namespace cs {

// Needs a current OpenGL context, as the renderer's name is read here and the batch makes its GL
// objects.
DesktopGame::DesktopGame(Window& window, GameSession& session, FontAtlas* font)
    : window_(window),
      session_(session),
      font_(font),
      painter_(font, batch_),
      clock_(session.engine().time().frameStep()),
      audio_(session.engine()) {
    keys_.watch(widgets_);
    Engine& engine = session.engine();
    engine.rendering().firstRunQualityLevel = firstRunQualityLevel(glRendererName());
    applyQualitySetting(engine);
    session.watchReplaysWith([this](const Replay& run) { watchReplay(run); });
}

DesktopGame::~DesktopGame() {
    // The callback holds `this`, and the session is merely referenced, so it could outlive this
    // object and call into it.
    session_.watchReplaysWith(nullptr);
}

bool DesktopGame::run(const Limits& limits) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (long long frame = 1; open_; ++frame) {
        applyWindowSettings();
        handleEvents();
        // Time that passed while the clock was stalled is dropped, or it would be counted toward
        // the steps owed.
        if (clockStalled_) {
            last = SDL_GetPerformanceCounter();
            clockStalled_ = false;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const int steps = clock_.stepsOwed(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        for (int i = 0; i < steps && open_; ++i) {
            stepEngine();
        }
        audio_.update();
        draw();
        // Frames count from 1, so a limit of 3 closes the game in its third pass, which is still
        // drawn and presented.
        if (limits.frames && frame >= *limits.frames) {
            open_ = false;
        }
        // Taken between drawing and presenting, because the back buffer's contents are undefined
        // after a swap.
        if (!open_ && limits.screenshot) {
            const SDL_Point size = window_.drawableSize();
            if (!saveScreenshot(*limits.screenshot, size.x, size.y)) {
                return false;
            }
        }
        present();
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
        dispatch(event);
    }
}

// Fresh presses are noted by name before anything can swallow them, so `keysDown_` also holds keys
// typed into a field or pressed under a dialog. Auto-repeat is left out.
void DesktopGame::dispatch(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        if (std::string name = keyName(event.key.keysym.sym); !name.empty()) {
            keysDown_.push_back(std::move(name));
        }
    }
    if (entry_.active()) {
        handleTyping(event);
    } else {
        handle(event);
    }
}

// A press lasts one step: with A pressed and two steps due, the first gets A, the second an empty
// list to clear it, and later ones no call until a new press. The `clear` puts the moved-from
// vector back in a known state.
void DesktopGame::feedKeys() {
    if (!keysDown_.empty() || keysFed_) {
        keysFed_ = !keysDown_.empty();
        session_.engine().input().setKeysDown(std::move(keysDown_));
        keysDown_.clear();
    }
}

// While a full-screen advert or a service's dialog is up, the game underneath takes no keys and
// no gamepad presses: only releases reach it, so nothing stays held, and Escape is the
// dialog's own way out. The pointer is kept off by the dialog's own curtain.
bool DesktopGame::blockedByModal(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            return session_.platform().modalShown();
        default:
            return false;
    }
}

void DesktopGame::handle(const SDL_Event& event) {
    Engine& engine = session_.engine();
    if (blockedByModal(event)) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE &&
            event.key.repeat == 0) {
            session_.platform().dismissTopmost();
        }
        return;
    }
    if (pad_.handle(event, keys_, engine)) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            open_ = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            engine.input().setLastDevice(InputDevice::Pointer);
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointer_.press(canvasPoint(event.button.x, event.button.y), widgets_, entry_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointer_.release(canvasPoint(event.button.x, event.button.y), widgets_);
            }
            break;
        case SDL_FINGERDOWN:
            // The touch also comes as the mouse, which presses; this only marks the device.
            engine.input().setLastDevice(InputDevice::Pointer);
            break;
        case SDL_MOUSEMOTION:
            pointer_.move(canvasPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            wheel(event.wheel);
            break;
        default:
            break;
    }
}

// Rolling the wheel away from the player, or to the left, goes back toward the first tile.
void DesktopGame::wheel(const SDL_MouseWheelEvent& event) {
    const float flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    // SDL counts y as positive away from the player and x as positive to the right, so both y = 1
    // and x = -1 give -1. A flipped device reports the opposite signs.
    const float notches = flip * static_cast<float>(event.x - event.y);
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    if (notches != 0.0f) {
        pointer_.wheel(canvasPoint(x, y), widgets_, notches);
    }
}

// The menu focus sees a fresh press first, but `keys_` is told of the event either way, along with
// whether the menu took it. Releases and repeats skip the menu.
void DesktopGame::key(const SDL_KeyboardEvent& event) {
    Engine& engine = session_.engine();
    bool menuTookIt = false;
    if (event.type == SDL_KEYDOWN && event.repeat == 0) {
        engine.input().setLastDevice(InputDevice::Keyboard);
        menuTookIt = engine.global<MenuFocus>().key(engine, SDL_GetKeyName(event.keysym.sym));
    }
    keys_.key(event, engine, menuTookIt);
}

void DesktopGame::applyWindowSettings() {
    const DesktopSettings settings(session_.engine());
    // At start only a setting that is on changes the window: --fullscreen keeps its word.
    if (fullScreen_ ? *fullScreen_ != settings.fullScreen() : settings.fullScreen()) {
        window_.setFullScreen(settings.fullScreen());
    }
    // The reverse of the test above: at start just a vsync setting that is off is applied. From
    // then on a change is applied once, since the stored value matches again in the next pass.
    if (vsync_ ? *vsync_ != settings.vsync() : !settings.vsync()) {
        window_.setVSync(settings.vsync());
    }
    fullScreen_ = settings.fullScreen();
    vsync_ = settings.vsync();
}

std::vector<PlacedWidget> DesktopGame::visibleWidgets() const {
    Engine& engine = session_.engine();
    std::vector<PlacedWidget> placed = placeWidgets(engine.scenes());
    if (!touchControlsShown(DesktopSettings(engine).touchControls(), engine.input().lastDevice())) {
        removeTouchControls(placed);
    }
    return placed;
}

// Places the widgets anew instead of reading `widgets_`, so the answer fits the scenes as they are
// now, not as last drawn.
bool DesktopGame::drawn(const GameObject& object) const {
    for (const PlacedWidget& placed : visibleWidgets()) {
        if (&placed.widget->gameObject() == &object) {
            return true;
        }
    }
    return false;
}

void DesktopGame::handleTyping(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        entry_.type(event.text.text);
        return;
    }
    // Key presses stay with the text entry, but releases, the pointer and quitting go on to
    // `handle`, so a key held since before the typing can still be let go.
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

// Input is fed before the frame so that this step can act on it. `strip_` comes from the last
// draw, like the widgets the pointer is tested against.
void DesktopGame::stepEngine() {
    Engine& engine = session_.engine();
    pointer_.feed(engine.input());
    keys_.feed(engine, entry_.active() || session_.platform().modalShown(), pad_.held(),
               strip_.get());
    feedKeys();
    if (!session_.frame()) {
        open_ = false;
    }
}

void DesktopGame::draw() {
    const SDL_Point size = window_.drawableSize();
    drawTimer_.begin(drawTimer_.on() && raceUnderWay(session_.engine()));
    const bool overWorld = world_.draw(session_.engine(), size.x, size.y);
    widgets_ = visibleWidgets();
    strip_ = stripIn(widgets_);
    // Must follow the world's drawing: this switches off depth testing and culling, so the
    // interface lies flat over the scene.
    batch_.begin(size.x, size.y);
    painter_.paint(widgets_,
                   CanvasView::fit(static_cast<float>(size.x), static_cast<float>(size.y)), entry_,
                   overWorld);
    const Input& input = session_.engine().input();
    if (input.lastDevice() != InputDevice::Pointer) {
        if (const auto focused = session_.engine().global<MenuFocus>().focused(widgets_)) {
            painter_.focusRing(focused->rect);
        }
    }
    batch_.end();
}

void DesktopGame::present() {
    window_.present();
    const SDL_Point size = window_.drawableSize();
    drawTimer_.end(size.x, size.y);
}

std::string_view DesktopGame::qualityName() const {
    return renderQualityOf(session_.engine().rendering().qualityLevel).name;
}

Vec2 DesktopGame::canvasPoint(int x, int y) const {
    return windowView().toCanvas({static_cast<float>(x), static_cast<float>(y)});
}

// In window units, as SDL reports the mouse, not the drawable pixels `draw` uses: on a
// high-density display a window 800 wide may have 1600 pixels, and mixing the two would misplace
// clicks.
CanvasView DesktopGame::windowView() const {
    const SDL_Point size = window_.size();
    return CanvasView::fit(static_cast<float>(size.x), static_cast<float>(size.y));
}

}  // namespace cs
