/*
 * Each enabling raises `showing_` and starts a wait that remembers its number, so a wait left from
 * an earlier showing ends without effect.
 */
#include "race/HintTimeout.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

void HintTimeout::OnEnable() {
    ++showing_;
    StartCoroutine(expire(showing_));
}

Routine HintTimeout::expire(int showing) {
    co_await WaitForSecondsRealtime{seconds};
    if (showing != showing_ || !gameObject().activeInHierarchy()) {
        co_return;
    }
    // Any other time scale was set elsewhere and is kept.
    if (engine().time().timeScale() == slowMotion) {
        engine().time().setTimeScale(1);
    }
    gameObject().SetActive(false);
}

}  // namespace cs
