#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace cs {

// The garage's controls that the upgrade view puts away while it is open and brings back after:
// the car-stat display, the forward button with its price and lock, and the "Upgrade" button.
struct GarageControls {
    Ref<GameObject> property, disableonUpgrade, upgradeBtn;
};

}  // namespace cs
