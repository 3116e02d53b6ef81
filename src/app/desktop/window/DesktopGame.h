#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/desktop/audio/SceneAudio.h"
#include "app/desktop/input/GamepadInput.h"
#include "app/desktop/input/KeyboardInput.h"
#include "app/desktop/input/PointerInput.h"
#include "app/desktop/render/WorldRenderer.h"
#include "app/desktop/text/TextEntry.h"
#include "app/desktop/ui/CanvasLayout.h"
#include "app/desktop/ui/UiBatch.h"
#include "app/desktop/ui/WidgetPainter.h"
#include "app/desktop/window/DrawTimer.h"
#include "app/desktop/window/FrameClock.h"
#include "app/desktop/window/Window.h"

namespace cs {

class GameSession;

// One game in the window: the player's mouse and keys go in between engine steps, which run
// at the engine's fixed rate of real time, and every frame draws the world and the widgets.
class DesktopGame {
  public:
    DesktopGame(Window& window, GameSession& session, FontAtlas* font);

    struct Limits {
        std::optional<long long> frames;
        std::optional<std::string> screenshot;
    };
    // Plays until the window closes, the game quits or the frames are drawn; false when the
    // screenshot could not be written.
    bool run(const Limits& limits);

    // Under a scenario script: one engine step with the player's mouse and keys left out, drawn
    // when the window is due a new picture; false once the window closes or the game quits.
    bool scriptStep();
    // Draws and shows the engine's last step, unless the window shows it already.
    void showLatestFrame();
    // Draws the frame now, saves it as a PNG and shows it; false when it cannot be written.
    bool saveFrame(const std::string& path);
    // Every frame's drawing time, once switched on.
    DrawTimer& drawTimer() { return drawTimer_; }

  private:
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleTyping(const SDL_Event& event);
    void stepEngine();
    void draw();
    Vec2 canvasPoint(int x, int y) const;

    Window& window_;
    GameSession& session_;
    WorldRenderer world_;
    UiBatch batch_;
    WidgetPainter painter_;
    PointerInput pointer_;
    KeyboardInput keys_;
    GamepadInput pad_;
    TextEntry entry_;
    FrameClock clock_;
    DrawTimer drawTimer_;
    SceneAudio audio_;
    std::vector<PlacedWidget> widgets_;
    bool latestShown_ = false;  // the window shows the engine's last step
    bool open_ = true;
    Uint64 lastDrawn_ = 0;  // when a scripted run last drew, in performance-counter ticks
};

}  // namespace cs
