#pragma once

#include <utility>

#include "ads/AdManager.h"
#include "engine/Engine.h"

namespace cs {

// Which absent managers were already reported, so each is logged once a run.
struct AbsentAdManager {
    bool reported = false;
};

// Calls through the long-lived ad scheduler; a scene opened without it (a test, a tool) skips
// the call, and says so once.
template <class Fn>
void withAds(Engine& engine, Fn&& fn) {
    if (AdManager* ads = AdManager::Instance(engine)) {
        fn(*ads);
    } else if (!std::exchange(engine.global<AbsentAdManager>().reported, true)) {
        engine.log("AdManager: none loaded; advert calls are skipped");
    }
}

inline bool adsTimeCheck(Engine& engine) {
    AdManager* ads = AdManager::Instance(engine);
    return ads != nullptr && ads->ShowAdsForTimeCheck();
}

}  // namespace cs
