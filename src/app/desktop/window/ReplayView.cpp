/*
 * Plays a recorded run in the window, one recorded frame of controls per engine step. The loop in
 * play() polls events, honours a restart, takes the steps that ReplayPace owes for the real time
 * passed, then draws the world with the widgets over it. Events become commands that mostly set
 * flags or change the pace, and the loop acts on them at its next turn. Audio, controls and pace
 * exist only once begin() has succeeded, so it must come before any event is handled or picture
 * drawn.
 */
#include "app/desktop/window/ReplayView.h"

#include <limits>

#include "app/desktop/input/TouchControls.h"
#include "app/desktop/render/Screenshot.h"
#include "app/host/DrivenRun.h"
#include "app/host/GameSession.h"

namespace cs {

namespace {

constexpr double kEndShownSeconds = 1.5;

// Moves `last` up to now, so successive calls split real time into pieces with no gap or overlap.
double secondsSince(Uint64& last) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    last = now;
    return seconds;
}

bool over(const DriveTelemetry& now) {
    return runIsOver(now, std::numeric_limits<double>::infinity());
}

// The camera the world is drawn from: the last active one, as the renderer picks it.
Camera* shownCamera(Engine& engine) {
    const auto& cameras = engine.rendering().cameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->isActiveAndEnabled()) {
            return *it;
        }
    }
    return nullptr;
}

}  // namespace

ReplayView::ReplayView(Window& window, FontAtlas* font, Sound sound)
    : window_(window), painter_(font, batch_), sound_(sound) {}

// Defined here because the header only declares DrivenRun, and destroying run_ needs the complete
// type.
ReplayView::~ReplayView() = default;

bool ReplayView::begin(const Starter& start) {
    // Both were built from the old run's engine, so they go before the assignment below destroys
    // that run. If the start fails, run_ is left null and both stay empty.
    audio_.reset();
    controls_.reset();
    run_ = start();
    if (run_ == nullptr) {
        return false;
    }
    Engine& engine = run_->session().engine();
    if (sound_ == Sound::On) {
        audio_.emplace(engine);
    }
    controls_.emplace(engine);
    // A restart keeps the speed the viewer chose, but the new pace starts unpaused and with a
    // fresh clock.
    const int speed = pace_ ? pace_->speedIndex() : kNormalReplaySpeed;
    pace_.emplace(engine.time().frameStep());
    pace_->choose(speed);
    return true;
}

std::optional<RunResult> ReplayView::play(const Replay& replay, const Starter& start) {
    if (!begin(start)) {
        return std::nullopt;
    }
    DriveTelemetry now = run_->read();
    std::size_t next = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    while (next < replay.frames.size() && !over(now)) {
        if (!stillWatched()) {
            return std::nullopt;
        }
        // command() only records the wish: replacing the run while events are handled would leave
        // `now` and `next` describing the old one. Here both are reset together with the run.
        if (restartAsked_) {
            restartAsked_ = false;
            if (!begin(start)) {
                return std::nullopt;
            }
            now = run_->read();
            next = 0;
        }
        // The time is measured even while paused, which moves `last` on and so drops the paused
        // time.
        const int steps = pace_->stepsOwed(secondsSince(last));
        // One shown frame may owe several steps, so the end is checked before each one: no step is
        // taken past the last recorded frame or after the run is over.
        for (int i = 0; i < steps && next < replay.frames.size() && !over(now); ++i) {
            run_->step(replayControls(replay, next++));
            now = run_->read();
        }
        draw();
        // Nothing was due, so give up the processor briefly instead of spinning, as while paused
        // with a swap that does not wait.
        if (steps == 0) {
            SDL_Delay(1);
        }
    }
    // Taken before the end is shown, so leaving during that last moment still returns the result.
    const RunResult result = run_->result(now);
    showEnd();
    return result;
}

// The last picture stays up a moment, the run stopped where it ended; Done ends it sooner.
void ReplayView::showEnd() {
    Uint64 last = SDL_GetPerformanceCounter();
    // Adds up measured time rather than counting delays, so slow drawing does not lengthen the
    // wait by much more than one frame.
    for (double shown = 0; shown < kEndShownSeconds && stillWatched();
         shown += secondsSince(last)) {
        draw();
        SDL_Delay(10);
    }
}

bool ReplayView::stillWatched() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
    return !left_;
}

void ReplayView::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            windowClosed_ = true;
            left_ = true;
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; without this check, holding Space would flip the pause
            // over and over.
            if (event.key.repeat == 0) {
                if (const auto asked = replayCommandOfKey(event.key.keysym.sym)) {
                    command(*asked);
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            // The shoulders move relative to the current speed, so the lookup needs its index.
            if (const auto asked = replayCommandOfPad(event.cbutton.button, pace_->speedIndex())) {
                command(*asked);
            }
            break;
        default:
            mouse(event);
            break;
    }
}

void ReplayView::mouse(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            // Tested against the placement of the last picture, which is what the viewer clicked
            // on. A press that hits no button starts a drag, but only under the orbit camera.
            if (const auto pressed =
                    controls_->commandAt(widgets_, canvasPoint(event.button.x, event.button.y))) {
                command(*pressed);
            } else {
                dragging_ = orbiting_;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            dragging_ = false;
            break;
        case SDL_MOUSEMOTION:
            if (dragging_) {
                orbit_.drag(static_cast<float>(event.motion.xrel),
                            static_cast<float>(event.motion.yrel));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (orbiting_) {
                // SDL negates the wheel's values when the direction is flipped; negating again
                // makes the same physical turn zoom the same way. A flipped y of -1 becomes 1.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                orbit_.zoom(flip * static_cast<float>(event.wheel.y));
            }
            break;
        default:
            break;
    }
}

void ReplayView::command(const ReplayCommand& asked) {
    switch (asked.kind) {
        case ReplayCommand::Kind::Speed:
            pace_->choose(asked.speed);
            break;
        case ReplayCommand::Kind::Pause:
            pace_->togglePause();
            break;
        case ReplayCommand::Kind::Restart:
            restartAsked_ = true;
            break;
        case ReplayCommand::Kind::Camera:
            orbiting_ = !orbiting_;
            // Ends a drag in progress, so moving with the button still held does not turn the
            // orbit after the switch.
            dragging_ = false;
            break;
        case ReplayCommand::Kind::Done:
            left_ = true;
            break;
    }
}

void ReplayView::draw() {
    paint();
    if (audio_) {
        audio_->update();
    }
    window_.present();
}

void ReplayView::paint() {
    Engine& engine = run_->session().engine();
    const SDL_Point size = window_.drawableSize();
    // The labels are set before the widgets are placed, so the picture shows the current pace and
    // camera. The world is drawn before the batch, which puts the widgets on top.
    controls_->show(*pace_, orbiting_);
    const bool overWorld = drawWorld(engine, size.x, size.y);
    widgets_ = placeWidgets(engine.scenes());
    removeTouchControls(widgets_);
    batch_.begin(size.x, size.y);
    painter_.paint(widgets_,
                   CanvasView::fit(static_cast<float>(size.x), static_cast<float>(size.y)), entry_,
                   overWorld);
    batch_.end();
}

// The orbit camera borrows the race's camera for the picture and gives it back as it was, so
// the race's own camera goes on as it would.
bool ReplayView::drawWorld(Engine& engine, int width, int height) {
    Camera* camera = shownCamera(engine);
    GameObject* car = engine.scenes().findWithTag("Player");
    // Without an active camera or a car to circle, the picture falls back to the race's own view.
    if (!orbiting_ || camera == nullptr || car == nullptr) {
        return world_.draw(engine, width, height);
    }
    Transform& eye = camera->transform();
    const Vec3 position = eye.position();
    const Quat rotation = eye.rotation();
    const OrbitCamera::Pose pose = orbit_.around(car->transform().position());
    // No engine step may come between this change and the restoring below, or the race would see
    // the borrowed pose.
    eye.setPosition(pose.position);
    eye.setRotation(pose.rotation);
    const bool overWorld = world_.draw(engine, width, height);
    eye.setPosition(position);
    eye.setRotation(rotation);
    return overWorld;
}

Vec2 ReplayView::canvasPoint(int x, int y) const {
    // SDL gives mouse positions in window units, not pixels: a 1280x720 window may have a
    // 2560x1440 drawable, and fitting that size would misplace the click.
    const SDL_Point size = window_.size();
    return CanvasView::fit(static_cast<float>(size.x), static_cast<float>(size.y))
        .toCanvas({static_cast<float>(x), static_cast<float>(y)});
}

bool ReplayView::saveLastFrame(const std::string& path) {
    if (run_ == nullptr) {
        return false;
    }
    // A swap leaves the back buffer's content undefined, so the picture is drawn again and saved
    // before present() swaps it away.
    paint();
    const SDL_Point size = window_.drawableSize();
    const bool saved = saveScreenshot(path, size.x, size.y);
    window_.present();
    return saved;
}

}  // namespace cs
