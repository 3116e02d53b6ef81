#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PersistentSingleton.h"
#include "platform/StartApp.h"

namespace cs {

class StartAppADS;

// The StartApp network's listeners, which log what happens. The engine keeps them alive for the
// whole run: the network may still hold one after the component that made it has gone.
class StartAppListeners {
  public:
    class AdDisplayListenerImplementation : public StartAppAdDisplayListener {
      public:
        explicit AdDisplayListenerImplementation(Engine& engine) : engine_(engine) {}
        void adHidden() override;
        void adDisplayed() override;
        void adClicked() override;

      private:
        Engine& engine_;
    };
    class AdEventListenerImplementation : public StartAppAdEventListener {
      public:
        AdEventListenerImplementation(Engine& engine, StartApp& network)
            : adDisplayListener(engine), engine_(engine), network_(network) {}
        AdDisplayListenerImplementation adDisplayListener;
        void onReceiveAd() override;
        void onFailedToReceiveAd(const std::string& message) override;

      private:
        Engine& engine_;
        StartApp& network_;
    };
    class VideoListenerImplementation : public StartAppVideoListener {
      public:
        explicit VideoListenerImplementation(Engine& engine) : engine_(engine) {}
        void onVideoCompleted() override;

      private:
        Engine& engine_;
    };
};

struct StartAppKeepAlive {
    std::vector<std::shared_ptr<StartAppListeners::AdEventListenerImplementation>> adEvents;
    std::vector<std::shared_ptr<StartAppListeners::VideoListenerImplementation>> videos;
};

// Talks to StartApp directly: its splash at start-up, and interstitial, offer-wall and banner
// operations for scene buttons.
class StartAppADS : public Behaviour<StartAppADS>, public PersistentSingleton<StartAppADS> {
  public:
    using Behaviour::Behaviour;

    static StartAppADS* Instance(Engine& engine) { return PersistentSingleton::Instance(engine); }

    StartAppListeners::AdEventListenerImplementation* adEventListener = nullptr;
    StartAppListeners::VideoListenerImplementation* videoListener = nullptr;

    void Start() override;

    void ShowSplash();
    void ShowInterstitial();
    void ShowOfferwall();
    void ShowBanner();
    void HideBanner();

  private:
    StartApp* network();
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
