#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace cs {

class Booster;

// The driving HUD shared by the races and free drive: the nitro button with its bar, the gas
// and brake pedals, the arrow buttons and the on-screen wheel, shown as the steering mode asks.
Booster& buildNitroAndDrivingControls(GameObject& canvas);

// The booster's particles, "NosPartical": a flame that trails the player's car.
GameObject& addNitroFlame(Scene& scene);

}  // namespace cs
