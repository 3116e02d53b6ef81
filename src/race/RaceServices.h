#pragma once

#include <utility>

#include "ads/AdManager.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "services/GPGManager.h"

namespace cs {

// Which absent managers were already reported, so each is logged once a run.
struct AbsentManagers {
    bool ads = false;
    bool games = false;
};

// Calls through the long-lived managers; a scene opened without them (a test, a tool) skips
// the call, and says so once.
template <class Fn>
void withAds(Engine& engine, Fn&& fn) {
    if (AdManager* ads = AdManager::Instance(engine)) {
        fn(*ads);
    } else if (!std::exchange(engine.global<AbsentManagers>().ads, true)) {
        engine.log("AdManager: none loaded; advert calls are skipped");
    }
}

template <class Fn>
void withGames(Engine& engine, Fn&& fn) {
    if (GPGManager* games = GPGManager::Instance(engine)) {
        fn(*games);
    } else if (!std::exchange(engine.global<AbsentManagers>().games, true)) {
        engine.log("GPGManager: none loaded; game-service calls are skipped");
    }
}

inline bool adsTimeCheck(Engine& engine) {
    AdManager* ads = AdManager::Instance(engine);
    return ads != nullptr && ads->ShowAdsForTimeCheck();
}

inline void setActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

inline void setText(const Ref<Text>& text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

}  // namespace cs
