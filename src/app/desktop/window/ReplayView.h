#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/desktop/audio/SceneAudio.h"
#include "app/desktop/render/WorldRenderer.h"
#include "app/desktop/text/TextEntry.h"
#include "app/desktop/ui/UiBatch.h"
#include "app/desktop/ui/WidgetPainter.h"
#include "app/desktop/window/FrameClock.h"
#include "app/desktop/window/Window.h"
#include "engine/replay/ControlSteps.h"
#include "engine/replay/ReplayFile.h"

namespace cs {

class DrivenRun;

// A driven run shown in the window: each engine step takes the next recorded frame's controls,
// at the engine's fixed rate of real time; the race and its gauges are drawn every frame.
class ReplayView {
  public:
    enum class Sound { On, Off };
    ReplayView(Window& window, DrivenRun& run, FontAtlas* font, Sound sound = Sound::On);

    // Plays the frames to the run's end and shows the end a moment; the result, or nothing when
    // the window was closed (or Escape pressed) first.
    std::optional<RunResult> play(const Replay& replay);
    // The last picture drawn, as a PNG; false when it cannot be written.
    bool saveLastFrame(const std::string& path);
    // Whether it stopped because the window was closed.
    bool windowClosed() const { return windowClosed_; }

  private:
    // False once the window is closed or Escape pressed.
    bool stillWatched();
    // Draws the frame and shows it; `paint` only draws it.
    void draw();
    void paint();
    void showEnd();

    Window& window_;
    DrivenRun& run_;
    WorldRenderer world_;
    UiBatch batch_;
    WidgetPainter painter_;
    TextEntry entry_;  // none is typed in; the painter asks
    FrameClock clock_;
    std::optional<SceneAudio> audio_;
    bool windowClosed_ = false;
};

}  // namespace cs
