/*
 * Groups the ad scheduler's calls by moment of the drive. Each group goes through advertise, which
 * drops it as a whole while adverts are off in Settings; inside a group, the time check decides
 * whether a banner may show.
 */
#include "race/DriveAdverts.h"

#include <utility>

#include "ads/AdCalls.h"
#include "model/Settings.h"

namespace cs {

namespace {

// Makes `calls` on the ad scheduler while adverts are on.
template <class Calls>
void advertise(Engine& engine, Calls&& calls) {
    if (Settings(engine).adsEnabled()) {
        withAds(engine, std::forward<Calls>(calls));
    }
}

}  // namespace

void showStartBanners(Engine& engine) {
    advertise(engine, [](AdManager& ads) {
        ads.HideBanner02();
        ads.HideAdmobBannerRectangle();
        // Only the new banner waits for the time check; the two hides above have run either way.
        if (ads.ShowAdsForTimeCheck()) {
            ads.ShowBanner();
        }
    });
}

void showPanelAdverts(Engine& engine, bool fullScreen) {
    advertise(engine, [fullScreen](AdManager& ads) {
        ads.HideBanner();
        ads.HideAdmobBannerRectangle();
        if (fullScreen) {
            ads.ShowSequence(2);
            if (ads.ShowAdsForTimeCheck()) {
                ads.ShowBanner02();
            }
        }
    });
}

void showResumeBanners(Engine& engine) {
    // Here the check covers the hide too: when it fails, banner 02 is left as it is.
    if (adsTimeCheck(engine)) {
        advertise(engine, [](AdManager& ads) {
            ads.ShowBanner();
            ads.HideBanner02();
        });
    }
}

void showHomeAdvert(Engine& engine) {
    advertise(engine, [](AdManager& ads) { ads.ShowSequence(3); });
}

}  // namespace cs
