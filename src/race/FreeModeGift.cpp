#include "race/FreeModeGift.h"

#include "engine/Engine.h"

namespace cs {

void giftRewardOfFreeMode(Engine& engine) {
    engine.log("race: no free-drive controller to pay the gift");
}

}  // namespace cs
