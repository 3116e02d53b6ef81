#pragma once

#include <SDL.h>

#include <vector>

#include "app/desktop/input/DriveControls.h"
#include "app/desktop/ui/CanvasLayout.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

class Engine;

// The keyboard (and a gamepad through `control`) as the race's controls: the throttle and
// steering axes, or the tilt in tilt steering, or the on-screen wheel in wheel steering; the
// nitro button held, the rear view held, the pause button pressed. Left and right (keys, d-pad
// or stick) also slide the scroll strip on screen.
class KeyboardInput {
  public:
    // The widgets as last drawn: the pause key presses only what a finger could press there.
    void watch(const std::vector<PlacedWidget>& screen) { screen_ = &screen; }
    // A key that the menu took (MenuFocus) is not held and presses no control.
    void key(const SDL_KeyboardEvent& event, Engine& engine, bool menuTookIt = false);
    // One of the held controls went down or up.
    void control(DriveControl control, bool down, Engine& engine);
    // Sets the axes for the coming step from the keys held now and the gamepad's `pad`, and
    // holds `strip` to the side they steer; none while the player types into a field.
    void feed(Engine& engine, bool typing, const HeldDrive& pad = {}, ScrollStrip* strip = nullptr);
    bool holding() const { return !held_.empty(); }

  private:
    void nitro(bool down, Engine& engine);
    void pause(Engine& engine);
    bool tappable(const Button& button) const;

    std::vector<SDL_Keycode> held_;
    float lastSteer_ = 0;
    Ref<Button> nitro_;
    const std::vector<PlacedWidget>* screen_ = nullptr;
};

}  // namespace cs
