/*
 * Holds helpers shared by the menu screens: the advert flag, two banner layouts and the totals
 * texts. Both layouts read the flag on each call and leave the banners untouched when it is off.
 */
#include "menus/MenuCommon.h"
#include "model/Wallet.h"

#include <array>
#include <string_view>

#include "ads/AdCalls.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/ProgressStore.h"
#include "model/Settings.h"

namespace cs {

bool adsEnabled(Engine& engine) {
    return Settings(engine).adsEnabled();
}

void showMenuBanners(Engine& engine) {
    if (!adsEnabled(engine)) {
        return;
    }
    withAds(engine, [](AdManager& ads) {
        ads.HideBanner02();
        ads.HideAdmobBannerRectangle();
        // Only the standard banner depends on the time check; the two hides above happen either
        // way.
        if (ads.ShowAdsForTimeCheck()) {
            ads.ShowBanner();
        }
    });
}

void showLoadingBanners(Engine& engine) {
    if (!adsEnabled(engine)) {
        return;
    }
    withAds(engine, [](AdManager& ads) {
        // Unlike the menu layout, this one shows the rectangle banner.
        ads.ShowAdmobBannerRectangle();
        ads.HideBanner02();
        if (ads.ShowAdsForTimeCheck()) {
            ads.ShowBanner();
        }
    });
}

void showTotals(Engine& engine, const std::vector<Ref<Text>>& texts) {
    constexpr std::array<Wallet::Total, 3> kTotals = {Wallet::Total::Coins, Wallet::Total::Score,
                                                      Wallet::Total::Stars};
    const Wallet wallet(engine);
    // Stops at the shorter list: two texts get coins and score, and a fourth text is left alone.
    for (std::size_t i = 0; i < texts.size() && i < kTotals.size(); ++i) {
        setText(texts[i], std::to_string(wallet.read(kTotals[i])));
    }
}

}  // namespace cs
