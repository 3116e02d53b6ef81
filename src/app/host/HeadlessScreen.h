#pragma once

#include <string>
#include <vector>

#include "app/host/ScriptScreen.h"
#include "engine/Object.h"
#include "engine/WidgetLayout.h"

namespace cs {

class Engine;

// The screen without a window: the widgets placed as the window would draw them, a finger on
// them through the engine's touches, and keys through the engine's Input.
class HeadlessScreen : public ScriptScreen {
  public:
    explicit HeadlessScreen(Engine& engine) : engine_(engine) {}

    Reach reach(const Widget& widget, bool children) override;
    void pointerDown(Vec2 point) override;
    void pointerMove(Vec2 point) override;
    void pointerUp(Vec2 point) override;
    void key(const std::string& name, bool down) override;
    bool typeText(const std::string& text) override;
    // Sets the engine's touches and keys for the coming frame, while the finger or a key has
    // something to report (and once more to clear them).
    void feed();

  private:
    void dragSlider(Vec2 point);
    void feedTouch();

    Engine& engine_;
    Ref<Button> button_;
    Ref<Slider> slider_;
    Ref<TextField> field_;
    CanvasRect sliderRect_;
    bool down_ = false;
    bool beganPending_ = false;
    bool endedPending_ = false;
    bool touchFed_ = false;
    Vec2 position_;
    Vec2 reported_;
    std::vector<std::string> keysDown_;
    bool keysFed_ = false;
};

}  // namespace cs
