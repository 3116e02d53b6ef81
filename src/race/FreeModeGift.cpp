/*
 * Passes gift box calls on to the scene's free-drive controller, so that callers need not know its
 * class.
 */
#include "race/FreeModeGift.h"

#include "race/freeModeController.h"

namespace cs {

bool freeDriveRunning(Engine& engine) {
    return freeModeController::instance(engine) != nullptr;
}

void giftRewardOfFreeMode(Engine& engine) {
    if (freeModeController* freeMode = freeModeController::instance(engine)) {
        freeMode->GiftReward();
    }
}

}  // namespace cs
