#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/PersistentSingleton.h"

namespace cs {

class AdNetwork;

// StartApp's splash at start-up, and interstitial, offer-wall and banner operations for scene
// buttons. What the network reports about the offer wall, and any watched video, is logged.
class StartAppADS : public Behaviour<StartAppADS>, public PersistentSingleton<StartAppADS> {
  public:
    using Behaviour::Behaviour;

    static StartAppADS* Instance(Engine& engine) { return PersistentSingleton::Instance(engine); }

    void Start() override;

    void ShowSplash();
    void ShowInterstitial();
    void ShowOfferwall();
    void ShowBanner();
    void HideBanner();

  private:
    AdNetwork* network();

    // Its Start reached the network, so the offer wall may be asked for.
    bool networkStarted_ = false;
};

// Reloads the StartApp banners when the screen turns between portrait and landscape.
class StartAppBannerPlugin : public Behaviour<StartAppBannerPlugin> {
  public:
    using Behaviour::Behaviour;
    std::string currentOrientation = "Unknown";

    void Start() override;
    void Update() override;

  private:
    bool orientationChanged();
    void reloadBanners();
};

// The ad test panel: four buttons that drive the scheduler.
class Testing : public Behaviour<Testing> {
  public:
    using Behaviour::Behaviour;
    void ShowAd1();
    void ShowAd2();
    void ShowAd3();
    void ShowAd4();
};

}  // namespace cs
