#pragma once

#include <SDL.h>

#include <filesystem>

#include "app/host/ScriptHost.h"
#include "app/host/ScriptScreen.h"

namespace cs {

class DesktopGame;
class Engine;

// A scenario script's frames drawn in the window, its `screenshot` pictures written into one
// folder, and its hands acting through the screen: the mouse's events sent where the widgets
// are drawn, the keyboard's as SDL delivers them.
class WindowScriptHost : public ScriptHost, public ScriptScreen {
  public:
    WindowScriptHost(DesktopGame& game, Engine& engine, std::filesystem::path folder)
        : game_(game), engine_(engine), folder_(std::move(folder)) {}

    bool frame() override;
    void beforeInput() override;
    std::optional<std::string> screenshot(const std::string& name) override;
    bool drawn(const GameObject& object) const override;
    ScriptScreen& screen() override { return *this; }

    Reach reach(const Widget& widget, bool children) override;
    void pointerDown(Vec2 point) override;
    void pointerMove(Vec2 point) override;
    void pointerUp(Vec2 point) override;
    void key(const std::string& name, bool down) override;
    bool typeText(const std::string& text) override;

  private:
    // Draws the game as it is now, unless the frame on screen already shows it.
    void drawNow();
    void mouse(Uint32 type, Vec2 point);
    void keyEvent(SDL_Keycode key, bool down);
    void textEvent(const std::string& text);

    DesktopGame& game_;
    Engine& engine_;
    std::filesystem::path folder_;
    bool drawn_ = false;  // the frame on screen shows the game as it is now
};

}  // namespace cs
