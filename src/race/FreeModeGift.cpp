#include "race/FreeModeGift.h"

#include "race/freeModeController.h"

namespace cs {

void giftRewardOfFreeMode(Engine& engine) {
    if (freeModeController* freeMode = freeModeController::instance(engine)) {
        freeMode->GiftReward();
    }
}

}  // namespace cs
