/*
 * Adapts the Orbis Ads SDK to the game's ad-network interface by acting as its listener. Calls go
 * out by placement name and notifications come back as events; readiness is asked of the SDK each
 * time, not stored here.
 */
#include "platform/ads/OrbisAdsNetwork.h"

#include <utility>

namespace cs {

OrbisAdsNetwork::OrbisAdsNetwork(OrbisAds& sdk, std::string gameId)
    : sdk_(sdk), gameId_(std::move(gameId)) {}

OrbisAdsNetwork::~OrbisAdsNetwork() {
    // Without initialize this network set no listener, so the SDK's is left alone.
    if (listening_) {
        sdk_.clearListener();
    }
}

void OrbisAdsNetwork::initialize() {
    // Set first, so notifications raised during the SDK's initialization have a listener.
    sdk_.setListener(this);
    listening_ = true;
    sdk_.initialize(gameId_);
}

bool OrbisAdsNetwork::hasPlacement(std::string_view placement) const {
    return placement == kOrbisDefaultPlacement || placement == kOrbisRewardedPlacement;
}

bool OrbisAdsNetwork::isReady(std::string_view placement) const {
    return placement == kOrbisDefaultPlacement ? sdk_.isReady()
                                               : sdk_.isReady(std::string(placement));
}

void OrbisAdsNetwork::show(std::string_view placement) {
    if (placement == kOrbisDefaultPlacement) {
        sdk_.show();
    } else {
        sdk_.show(std::string(placement));
    }
}

void OrbisAdsNetwork::OnOrbisAdsReady(const std::string& placementId) {
    events.loaded.invoke(placementId);
}

void OrbisAdsNetwork::OnOrbisAdsDidError(const std::string& message) {
    // The SDK names no placement with an error, hence the empty name.
    events.failed.invoke("", message);
}

void OrbisAdsNetwork::OnOrbisAdsDidStart(const std::string& placementId) {
    events.shown.invoke(placementId);
}

void OrbisAdsNetwork::OnOrbisAdsDidFinish(const std::string& placementId, OrbisShowResult result) {
    // A skipped or failed video only closes; a finished one raises rewarded first, then closed.
    if (result == OrbisShowResult::Finished) {
        events.rewarded.invoke(placementId);
    }
    events.closed.invoke(placementId);
}

}  // namespace cs
