#pragma once

#include <functional>
#include <string>

#include "engine/Transcript.h"
#include "platform/AdMob.h"
#include "platform/sandbox/SandboxAdScreen.h"
#include "platform/sandbox/SandboxControl.h"
#include "platform/sandbox/SandboxNotifier.h"

namespace cs {

// Scripted, a banner shows as soon as it is loaded; filled by the player's side, once its fill
// arrives (and never when the network never fills).
class SandboxBanner : public BannerPlacement {
  public:
    SandboxBanner(Transcript& transcript, SandboxAutoFill fill, std::string name)
        : transcript_(transcript), fill_(fill), name_(std::move(name)) {}

    void load() override;
    void hide() override;

    bool shown() const { return shown_; }

  private:
    Transcript& transcript_;
    SandboxAutoFill fill_;
    std::string name_;
    bool wanted_ = false;
    bool shown_ = false;
};

// What the interstitial and the rewarded placement share: a loaded ad (provided by the script,
// or by the configured fill once the player decides), shown at most once, and the loaded /
// failed-to-load notifications.
class SandboxFullScreenAd {
  public:
    SandboxFullScreenAd(Transcript& transcript, SandboxNotifier& notifier, SandboxAdScreen& screen,
                        SandboxAutoFill fill, std::string kind);

    // Records `admob.KIND.show` and puts the ad on screen, or records
    // `admob.KIND.show (nothing loaded)`.
    void showIfLoaded(SandboxAdScreen::Finish finish);
    void load();
    // The player decides from now on: a load still unanswered is filled as configured.
    void handOver();
    void reportLoaded();
    void reportFailedToLoad();

    bool loaded() const { return loaded_; }
    std::function<void()> onLoaded;
    std::function<void()> onFailedToLoad;

  private:
    void notify(std::function<void()> SandboxFullScreenAd::*handler);
    void fill();

    Transcript& transcript_;
    SandboxNotifier& notifier_;
    SandboxAdScreen& screen_;
    SandboxAutoFill fill_;
    std::string kind_;
    bool loaded_ = false;
    bool asked_ = false;    // a load not yet answered
    bool filling_ = false;  // the configured fill is on its way
};

class SandboxInterstitial : public InterstitialPlacement {
  public:
    SandboxInterstitial(Transcript& transcript, SandboxNotifier& notifier, SandboxAdScreen& screen,
                        SandboxAutoFill fill)
        : ad_(transcript, notifier, screen, fill, "interstitial") {}

    void showIfLoaded() override {
        ad_.showIfLoaded([](AdEnding) {});
    }
    void load() override { ad_.load(); }
    void setLoadedHandler(std::function<void()> handler) override;
    void setFailedToLoadHandler(std::function<void()> handler) override;

    SandboxFullScreenAd& ad() { return ad_; }

  private:
    SandboxFullScreenAd ad_;
};

class SandboxRewarded : public RewardedPlacement {
  public:
    SandboxRewarded(Transcript& transcript, SandboxNotifier& notifier, SandboxAdScreen& screen,
                    SandboxAutoFill fill)
        : notifier_(notifier), ad_(transcript, notifier, screen, fill, "rewarded") {}

    // Watched to its end, the video reports its reward.
    void showIfLoaded() override;
    void load() override { ad_.load(); }
    void setLoadedHandler(std::function<void()> handler) override;
    void setFailedToLoadHandler(std::function<void()> handler) override;
    void setRewardEarnedHandler(std::function<void()> handler) override;

    void reportRewardEarned();
    SandboxFullScreenAd& ad() { return ad_; }

  private:
    SandboxNotifier& notifier_;
    SandboxFullScreenAd ad_;
    std::function<void()> onRewardEarned_;
};

}  // namespace cs
