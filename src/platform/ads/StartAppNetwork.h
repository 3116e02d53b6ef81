#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/StartApp.h"
#include "platform/ads/AdNetwork.h"

namespace cs {

inline constexpr std::string_view kStartAppSplash = "splash";
// StartApp's default kind of advert. Its loads report nothing.
inline constexpr std::string_view kStartAppInterstitial = "interstitial";
inline constexpr std::string_view kStartAppOfferwall = "offerwall";
// The standard banner at the bottom of the screen.
inline constexpr std::string_view kStartAppBanner = "banner";

// StartApp: its splash, its default advert, the offer wall and a bottom banner. A turn of the
// screen brings its banners back as automatic ones. A watched video earns a reward, reported
// for the advert shown last.
class StartAppNetwork : public AdNetwork, private StartAppVideoListener {
  public:
    explicit StartAppNetwork(StartApp& sdk);
    ~StartAppNetwork() override;

    void initialize() override;
    bool isAvailable() const override { return true; }
    bool hasPlacement(std::string_view placement) const override;
    bool isReady(std::string_view placement) const override;
    void load(std::string_view placement) override;
    void show(std::string_view placement) override;
    void hide(std::string_view placement) override;
    void screenTurned() override;

  private:
    // The SDK reports a load and a show to the listener given with it; one per placement, kept
    // as long as the network, tells them apart.
    class PlacementListener : public StartAppAdEventListener, public StartAppAdDisplayListener {
      public:
        PlacementListener(StartAppNetwork& network, std::string placement)
            : network_(network), placement_(std::move(placement)) {}
        void onReceiveAd() override;
        void onFailedToReceiveAd(const std::string& message) override;
        void adHidden() override { network_.events.closed.invoke(placement_); }
        void adDisplayed() override { network_.events.shown.invoke(placement_); }
        void adClicked() override { network_.events.clicked.invoke(placement_); }

      private:
        StartAppNetwork& network_;
        std::string placement_;
    };

    void onVideoCompleted() override { events.rewarded.invoke(showing_); }
    PlacementListener& listenerFor(std::string_view placement);

    StartApp& sdk_;
    std::map<std::string, std::unique_ptr<PlacementListener>, std::less<>> listeners_;
    std::set<std::string, std::less<>> ready_;
    std::string showing_;
    bool listening_ = false;
};

}  // namespace cs
