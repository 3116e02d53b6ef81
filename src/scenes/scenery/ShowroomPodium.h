#pragma once

#include "engine/GameObject.h"

namespace cs {

// The stage the garage's turntable stands on: a stepped podium ringed with light on a wide
// faceted floor, and two lamps over it. Drawn only, and built only where a window draws the
// world; one object holds the podium and floor.
void addShowroomPodium(GameObject& stage);

}  // namespace cs
