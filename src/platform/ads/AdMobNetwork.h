#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdMob.h"
#include "platform/ads/AdNetwork.h"

namespace cs {

// AdMob through its named placements (kAdPlacements); a placement without an ad unit in the
// configuration is missing. The SDK has no readiness query: an interstitial or rewarded video
// is ready from its loaded notification until it is shown or fails to load.
class AdMobNetwork : public AdNetwork {
  public:
    explicit AdMobNetwork(AdMob& sdk);
    ~AdMobNetwork() override;

    void initialize() override;
    bool isAvailable() const override { return true; }
    bool hasPlacement(std::string_view placement) const override;
    bool isReady(std::string_view placement) const override;
    void load(std::string_view placement) override;
    void show(std::string_view placement) override;
    void hide(std::string_view placement) override;

  private:
    void connect(const std::string& name, FullScreenPlacement* placement);
    void connectReward(const std::string& name, RewardedPlacement* placement);

    AdMob& sdk_;
    std::map<std::string, BannerPlacement*, std::less<>> banners_;
    std::map<std::string, FullScreenPlacement*, std::less<>> fullScreen_;
    std::vector<RewardedPlacement*> rewarded_;
    std::set<std::string, std::less<>> ready_;
};

}  // namespace cs
