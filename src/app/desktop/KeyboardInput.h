#pragma once

#include <SDL.h>

#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

class Engine;

// The keyboard as the race's controls: arrows or WASD are the throttle and steering axes (and
// the tilt in tilt steering), space or shift hold the nitro button, C holds the rear view and
// Escape presses the pause button.
class KeyboardInput {
  public:
    void key(const SDL_KeyboardEvent& event, Engine& engine);
    // Sets the axes for the coming step from the keys held now; none while the player types
    // into a field.
    void feed(Engine& engine, bool typing) const;

  private:
    void nitro(bool down, Engine& engine);
    void rearView(bool down, Engine& engine);

    Ref<Button> nitro_;
};

}  // namespace cs
