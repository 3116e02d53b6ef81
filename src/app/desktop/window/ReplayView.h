#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/audio/SceneAudio.h"
#include "app/desktop/render/WorldRenderer.h"
#include "app/desktop/text/TextEntry.h"
#include "app/desktop/ui/UiBatch.h"
#include "app/desktop/ui/WidgetPainter.h"
#include "app/desktop/window/OrbitCamera.h"
#include "app/desktop/window/ReplayControls.h"
#include "app/desktop/window/ReplayPace.h"
#include "app/desktop/window/Window.h"
#include "engine/replay/ControlSteps.h"
#include "engine/replay/ReplayFile.h"

namespace cs {

class DrivenRun;

// A driven run shown in the window: each engine step takes the next recorded frame's controls,
// at the chosen share of real time; the race and its gauges are drawn every frame, under the
// replay's control bar (speed, pause, restart, the chase or the orbit camera, done).
class ReplayView {
  public:
    enum class Sound { On, Off };
    // A new run at the start of the replay, or nothing when it cannot start.
    using Starter = std::function<std::unique_ptr<DrivenRun>()>;

    ReplayView(Window& window, FontAtlas* font, Sound sound = Sound::On);
    ~ReplayView();
    ReplayView(const ReplayView&) = delete;
    ReplayView& operator=(const ReplayView&) = delete;

    // Plays the frames to the run's end and shows the end a moment; the result, or nothing when
    // the viewer left first (Done, Escape, the window closed) or the run could not start.
    std::optional<RunResult> play(const Replay& replay, const Starter& start);
    // The last picture drawn, as a PNG; false when it cannot be written.
    bool saveLastFrame(const std::string& path);
    // Whether it stopped because the window was closed.
    bool windowClosed() const { return windowClosed_; }

  private:
    bool begin(const Starter& start);
    // Takes the window's events; false once the viewer has left.
    bool stillWatched();
    void handle(const SDL_Event& event);
    void command(const ReplayCommand& command);
    void mouse(const SDL_Event& event);
    // Draws the frame and shows it; `paint` only draws it.
    void draw();
    void paint();
    bool drawWorld(Engine& engine, int width, int height);
    void showEnd();
    Vec2 canvasPoint(int x, int y) const;

    Window& window_;
    WorldRenderer world_;
    UiBatch batch_;
    WidgetPainter painter_;
    TextEntry entry_;  // none is typed in; the painter asks
    Sound sound_;
    std::unique_ptr<DrivenRun> run_;
    std::optional<SceneAudio> audio_;
    std::optional<ReplayControls> controls_;
    std::optional<ReplayPace> pace_;
    OrbitCamera orbit_;
    std::vector<PlacedWidget> widgets_;  // as last drawn
    bool orbiting_ = false;
    bool dragging_ = false;
    bool restartAsked_ = false;
    bool left_ = false;
    bool windowClosed_ = false;
};

}  // namespace cs
