#pragma once

namespace cs {

class Engine;

// Pays the gift box the car just touched, through the free-drive controller of the scene
// (nothing happens without one).
void giftRewardOfFreeMode(Engine& engine);

}  // namespace cs
