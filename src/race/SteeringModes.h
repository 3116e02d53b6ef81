#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "model/Settings.h"

namespace cs {

class Engine;

// The steering-mode buttons of a driving HUD and the steering switches every car reads. Each
// mode shows the buttons that switch away from it; the on-screen controls follow the switches.
class SteeringModes {
  public:
    // Set in the scene: the buttons that switch to tilt, to the wheel and to the arrows.
    Ref<GameObject> tildaybtn, steeringbtn, LRbtn;

    // Applies the stored mode at scene start. A stored 2, which no button writes, starts as tilt
    // with the wheel button hidden; a value other than 0 to 2 leaves buttons and switches alone.
    void carControl(Engine& engine) const;
    // A steering-mode button was pressed: stores `mode` and applies it.
    void select(Engine& engine, SteeringMode mode) const;

  private:
    void useButtons(Engine& engine) const;
    void useTilt(Engine& engine, bool hideWheelButton) const;
    void useWheel(Engine& engine) const;
};

}  // namespace cs
