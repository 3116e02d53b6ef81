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
#include "engine/replay/ReplayFile.h"

namespace cs {

class GameSession;

// One game in the window: the player's mouse and keys go in between engine steps, which run
// at the engine's fixed rate of real time, and every frame draws the world and the widgets.
class DesktopGame {
  public:
    DesktopGame(Window& window, GameSession& session, FontAtlas* font);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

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
    // Whether a widget of `object` is among those the window draws now.
    bool drawn(const GameObject& object) const;
    // A script's hands through the screen: the frame drawn now (and shown), as the player would
    // see it before acting; an event as SDL would deliver it from the mouse or the keyboard.
    const std::vector<PlacedWidget>& drawForScript();
    void scriptEvent(const SDL_Event& event);
    // The canvas as it lies in the window, in the window pixels the mouse reports.
    CanvasView windowView() const;
    const TextEntry& textEntry() const { return entry_; }
    // Every frame's drawing time, once switched on.
    DrawTimer& drawTimer() { return drawTimer_; }
    // The name of the quality the world is drawn at now.
    std::string_view qualityName() const;

  private:
    void handleEvents();
    void dispatch(const SDL_Event& event);
    // The script's finger and keys for the coming step, while they have something to report.
    void feedScriptHands();
    void feedKeys();
    void handle(const SDL_Event& event);
    void handleTyping(const SDL_Event& event);
    void key(const SDL_KeyboardEvent& event);
    // The widgets as the player sees them: the driving controls left out while keys drive.
    std::vector<PlacedWidget> visibleWidgets() const;
    // The window follows the save's full screen and vertical sync settings.
    void applyWindowSettings();
    bool blockedByModal(const SDL_Event& event) const;
    void wheel(const SDL_MouseWheelEvent& event);
    void stepEngine();
    // A finished run the race asks to watch, shown over the game, which waits meanwhile.
    void watchReplay(const Replay& run);
    void draw();
    // Shows the drawn picture; a timed frame ends here.
    void present();
    Vec2 canvasPoint(int x, int y) const;

    Window& window_;
    GameSession& session_;
    FontAtlas* font_;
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
    // As the last drawn frame placed them; a step after it may destroy what they point to.
    std::vector<PlacedWidget> widgets_;
    Ref<ScrollStrip> strip_;             // the strip on screen, held safely across those steps
    std::vector<std::string> keysDown_;  // since the last step, for the engine's Input
    bool keysFed_ = false;
    bool pointerFed_ = false;
    bool keysHeldFed_ = false;
    bool latestShown_ = false;  // the window shows the engine's last step
    bool open_ = true;
    bool clockStalled_ = false;               // real time went by without the game: owe it nothing
    std::optional<bool> fullScreen_, vsync_;  // as last applied
    Uint64 lastDrawn_ = 0;  // when a scripted run last drew, in performance-counter ticks
};

}  // namespace cs
