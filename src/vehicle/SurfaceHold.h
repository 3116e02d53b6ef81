#pragma once

class btRaycastVehicle;

namespace cs {

class WheelRaycaster;

// Stunt roads (a loop, a wall ride, a pipe) hold the car on them: each wheel whose ray met such
// a surface in the last step pulls its quarter of the car into the road, along the contact's
// normal, by that surface's hold (m/s²). True when any wheel is held.
bool applySurfaceHold(btRaycastVehicle& vehicle, const WheelRaycaster& rays, float dt);

}  // namespace cs
