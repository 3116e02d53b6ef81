#include "menus/MenuCommon.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/RaceServices.h"

namespace cs {

bool adsEnabled(Engine& engine) {
    return ProgressStore(engine).ReadInt(keys::ADD) == 1;
}

void showMenuBanners(Engine& engine) {
    if (!adsEnabled(engine)) {
        return;
    }
    withAds(engine, [](AdManager& ads) {
        ads.HideBanner02();
        ads.HideAdmobBannerRectangle();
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
        ads.ShowAdmobBannerRectangle();
        ads.HideBanner02();
        if (ads.ShowAdsForTimeCheck()) {
            ads.ShowBanner();
        }
    });
}

void showTotals(Engine& engine, const std::vector<Ref<Text>>& texts) {
    constexpr std::array<std::string_view, 3> kTotals = {keys::earn, keys::Score, keys::TotalStars};
    ProgressStore store(engine);
    for (std::size_t i = 0; i < texts.size() && i < kTotals.size(); ++i) {
        setText(texts[i], std::to_string(store.ReadInt(kTotals[i])));
    }
}

}  // namespace cs
