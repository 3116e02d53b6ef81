#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

class Engine;

// True while the ads-enabled flag "ADD" is 1.
bool adsEnabled(Engine& engine);

// The banners of a menu screen: with adverts enabled, the second and the rectangle banner go
// and the standard banner shows once the release date has come.
void showMenuBanners(Engine& engine);

// The banners of the splash and the loading screens: with adverts enabled, the rectangle
// banner shows, the second banner goes and the standard banner shows once the release date has
// come.
void showLoadingBanners(Engine& engine);

// The player's coins, score and stars ("earn", "Score", "TotalStars") in that order.
void showTotals(Engine& engine, const std::vector<Ref<Text>>& texts);

// Shows or hides the object a widget sits on; a widget that is gone is skipped.
template <class W>
void showWidget(const Ref<W>& widget, bool shown) {
    if (widget) {
        widget->gameObject().SetActive(shown);
    }
}

}  // namespace cs
