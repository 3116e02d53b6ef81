#pragma once

#include "ads/AdManager.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "services/GPGManager.h"

namespace cs {

// Calls through the long-lived managers; a scene opened without them (a test, a tool) skips
// the call.
template <class Fn>
void withAds(Engine& engine, Fn&& fn) {
    if (AdManager* ads = AdManager::Instance(engine)) {
        fn(*ads);
    }
}

template <class Fn>
void withGames(Engine& engine, Fn&& fn) {
    if (GPGManager* games = GPGManager::Instance(engine)) {
        fn(*games);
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
