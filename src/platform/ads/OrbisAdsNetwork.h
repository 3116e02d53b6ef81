#pragma once

#include <string>
#include <string_view>

#include "platform/OrbisAds.h"
#include "platform/ads/AdNetwork.h"

namespace cs {

// The Orbis Ads video network: its default placement and "rewardedVideo". It loads its videos
// by itself and says whether one is ready; a video that ends finished earns its reward,
// whichever placement showed it.
class OrbisAdsNetwork : public AdNetwork, private OrbisAdsListener {
  public:
    OrbisAdsNetwork(OrbisAds& sdk, std::string gameId);
    ~OrbisAdsNetwork() override;

    void initialize() override;
    bool isAvailable() const override { return sdk_.isSupported(); }
    bool hasPlacement(std::string_view placement) const override;
    bool isReady(std::string_view placement) const override;
    void load(std::string_view) override {}
    void show(std::string_view placement) override;
    void hide(std::string_view) override {}

  private:
    void OnOrbisAdsReady(const std::string& placementId) override;
    void OnOrbisAdsDidError(const std::string& message) override;
    void OnOrbisAdsDidStart(const std::string& placementId) override;
    void OnOrbisAdsDidFinish(const std::string& placementId, OrbisShowResult result) override;

    OrbisAds& sdk_;
    std::string gameId_;
    bool listening_ = false;
};

}  // namespace cs
