#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/AdMob.h"
#include "platform/GameConfig.h"
#include "platform/sandbox/SandboxAdMobPlacements.h"
#include "platform/sandbox/SandboxAdScreen.h"
#include "platform/sandbox/SandboxNotifier.h"

namespace cs {

enum class RewardedEvent { Loaded, FailedToLoad, RewardEarned };

// AdMob for headless runs: placements exist for the configured unit ids; whether an
// interstitial or rewarded video is loaded is up to the script, or to the configured fill once
// the player decides.
class SandboxAdMob : public AdMob {
  public:
    SandboxAdMob(Transcript& transcript, MainThreadQueue& queue, SandboxAdScreen& screen,
                 const GameConfig& config, SandboxAutoFill fill);

    void initialize(std::function<void()> onComplete) override;
    BannerPlacement* banner(std::string_view name) override;
    InterstitialPlacement* interstitial(std::string_view name) override;
    RewardedPlacement* rewarded(std::string_view name) override;

    // Script: what the placements report. Logged and ignored when the placement is unavailable.
    void interstitialReports(bool loaded);
    void rewardedReports(RewardedEvent event);
    // The configured fill answers from now on, loads still unanswered included.
    void handOver();

    // False for an unknown or unavailable banner.
    bool bannerShown(std::string_view name) const;
    bool interstitialLoaded() const;
    bool rewardedLoaded() const;

  private:
    Transcript& transcript_;
    SandboxNotifier notifier_;
    std::map<std::string, std::unique_ptr<SandboxBanner>, std::less<>> banners_;
    std::unique_ptr<SandboxInterstitial> interstitial_;
    std::unique_ptr<SandboxRewarded> rewarded_;
};

}  // namespace cs
