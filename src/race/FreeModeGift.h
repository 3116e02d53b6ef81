#pragma once

namespace cs {

class Engine;

// Whether a free-drive controller runs the scene: gift boxes belong to free drive only.
bool freeDriveRunning(Engine& engine);

// Pays the gift box the car just touched, through the free-drive controller of the scene
// (nothing happens without one).
void giftRewardOfFreeMode(Engine& engine);

}  // namespace cs
