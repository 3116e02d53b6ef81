/*
 * Adapts the StartApp SDK to the placement names of AdNetwork. The constructor makes one listener
 * per placement; load and show pass it to the SDK calls that take one, and its callbacks update
 * ready_ and fire events under that placement's name. showing_ remembers the last splash or
 * full-screen advert shown, because the SDK's video callback does not say which advert it belongs
 * to.
 */
#include "platform/ads/StartAppNetwork.h"

#include <array>

namespace cs {

namespace {

constexpr std::array<std::string_view, 4> kPlacements{kStartAppSplash, kStartAppInterstitial,
                                                      kStartAppOfferwall, kStartAppBanner};

}  // namespace

void StartAppNetwork::PlacementListener::onReceiveAd() {
    network_.ready_.insert(placement_);
    network_.events.loaded.invoke(placement_);
}

void StartAppNetwork::PlacementListener::onFailedToReceiveAd(const std::string& message) {
    network_.ready_.erase(placement_);
    network_.events.failed.invoke(placement_, message);
}

StartAppNetwork::StartAppNetwork(StartApp& sdk) : sdk_(sdk) {
    for (std::string_view placement : kPlacements) {
        listeners_.emplace(placement,
                           std::make_unique<PlacementListener>(*this, std::string(placement)));
    }
}

StartAppNetwork::~StartAppNetwork() {
    // The SDK holds this object's pointer only after initialize; clearing it keeps a later video
    // callback from reaching a destroyed network.
    if (listening_) {
        sdk_.registerVideoListener(nullptr);
    }
}

void StartAppNetwork::initialize() {
    sdk_.initialize();
    sdk_.registerVideoListener(this);
    listening_ = true;
}

bool StartAppNetwork::hasPlacement(std::string_view placement) const {
    return listeners_.contains(placement);
}

bool StartAppNetwork::isReady(std::string_view placement) const {
    return ready_.contains(placement);
}

StartAppNetwork::PlacementListener& StartAppNetwork::listenerFor(std::string_view placement) {
    // The lookup is not checked, so the name must be one of kPlacements. load and show compare the
    // name before they call this.
    return *listeners_.find(placement)->second;
}

void StartAppNetwork::load(std::string_view placement) {
    if (placement == kStartAppInterstitial) {
        sdk_.loadAd();
    } else if (placement == kStartAppOfferwall) {
        sdk_.loadAd(StartAppAdMode::Offerwall, &listenerFor(placement));
    } else if (placement == kStartAppBanner) {
        sdk_.addBanner(StartAppBannerType::Standard, StartAppBannerPosition::Bottom);
    }
}

void StartAppNetwork::show(std::string_view placement) {
    if (placement == kStartAppSplash) {
        showing_ = placement;
        sdk_.showSplash();
    } else if (placement == kStartAppInterstitial || placement == kStartAppOfferwall) {
        showing_ = placement;
        // A shown advert is used up, so isReady turns false until the next onReceiveAd. The key is
        // the std::string in showing_, since erasing by string_view needs C++23.
        ready_.erase(showing_);
        sdk_.showAd(&listenerFor(placement));
    }
}

void StartAppNetwork::hide(std::string_view placement) {
    if (placement == kStartAppBanner) {
        sdk_.removeBanner(StartAppBannerPosition::Bottom);
    }
}

void StartAppNetwork::screenTurned() {
    for (StartAppBannerPosition position :
         {StartAppBannerPosition::Bottom, StartAppBannerPosition::Top}) {
        // A position without a banner is left empty.
        if (sdk_.hasBanner(position)) {
            sdk_.removeBanner(position);
            sdk_.addBanner(StartAppBannerType::Automatic, position);
        }
    }
}

}  // namespace cs
