/*
 * Adapts the AdMob SDK's placements to the game's ad-network interface. The constructor looks up
 * each known placement and sorts it by kind; the handlers it installs turn SDK notifications into
 * events and keep the set of ready names. Load, show and hide then find a placement by name and do
 * nothing for an unknown one.
 */
#include "platform/ads/AdMobNetwork.h"

namespace cs {

AdMobNetwork::AdMobNetwork(AdMob& sdk) : sdk_(sdk) {
    for (const AdPlacementName& placement : kAdPlacements) {
        const std::string name(placement.name);
        switch (placement.kind) {
            case AdPlacementKind::Banner:
                if (BannerPlacement* banner = sdk.banner(name)) {
                    // No handlers are set on a banner, so it raises no events here and isReady
                    // stays false for it.
                    banners_.emplace(name, banner);
                }
                break;
            case AdPlacementKind::Interstitial:
                connect(name, sdk.interstitial(name));
                break;
            case AdPlacementKind::Rewarded:
                connect(name, sdk.rewarded(name));
                // A rewarded video is connected twice: as a full-screen ad for its loading, and
                // here for its reward.
                connectReward(name, sdk.rewarded(name));
                break;
        }
    }
}

// The SDK outlives the network and may still deliver a notification.
AdMobNetwork::~AdMobNetwork() {
    for (const auto& [name, placement] : fullScreen_) {
        // The handlers capture this network, so they are emptied before it goes.
        placement->setLoadedHandler({});
        placement->setFailedToLoadHandler({});
    }
    for (RewardedPlacement* placement : rewarded_) {
        placement->setRewardEarnedHandler({});
    }
}

void AdMobNetwork::connect(const std::string& name, FullScreenPlacement* placement) {
    if (placement == nullptr) {
        return;
    }
    fullScreen_.emplace(name, placement);
    placement->setLoadedHandler([this, name] {
        // Updated before the event, so a listener that asks isReady gets the new state.
        ready_.insert(name);
        events.loaded.invoke(name);
    });
    placement->setFailedToLoadHandler([this, name] {
        ready_.erase(name);
        events.failed.invoke(name, "failed to load");
    });
}

void AdMobNetwork::connectReward(const std::string& name, RewardedPlacement* placement) {
    if (placement == nullptr) {
        return;
    }
    rewarded_.push_back(placement);
    placement->setRewardEarnedHandler([this, name] { events.rewarded.invoke(name); });
}

void AdMobNetwork::initialize() {
    sdk_.initialize([] {});
}

bool AdMobNetwork::hasPlacement(std::string_view placement) const {
    return banners_.contains(placement) || fullScreen_.contains(placement);
}

bool AdMobNetwork::isReady(std::string_view placement) const {
    return ready_.contains(placement);
}

void AdMobNetwork::load(std::string_view placement) {
    if (const auto banner = banners_.find(placement); banner != banners_.end()) {
        banner->second->load();
    } else if (const auto ad = fullScreen_.find(placement); ad != fullScreen_.end()) {
        ad->second->load();
    }
}

void AdMobNetwork::show(std::string_view placement) {
    if (const auto ad = fullScreen_.find(placement); ad != fullScreen_.end()) {
        ad->second->showIfLoaded();
        // One loaded ad serves one show: after it, isReady is false until the next loaded
        // notification.
        ready_.erase(ad->first);
    }
}

void AdMobNetwork::hide(std::string_view placement) {
    if (const auto banner = banners_.find(placement); banner != banners_.end()) {
        banner->second->hide();
    }
}

}  // namespace cs
