#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace cs {

// The five AdMob placements the game looks up, by name. Unit ids, sizes and positions are
// configuration (GameConfig).
enum class AdPlacementKind { Banner, Interstitial, Rewarded };

struct AdPlacementName {
    std::string_view name;
    AdPlacementKind kind;
};

inline constexpr std::string_view kBannerAd = "Banner Ad";
inline constexpr std::string_view kBannerAd02 = "Banner Ad 02";
inline constexpr std::string_view kBannerAdRect = "Banner Ad Rect";
inline constexpr std::string_view kInterstitialAd = "Interstitial Ad";
inline constexpr std::string_view kRewardedAd = "Rewarded Ad";

inline constexpr std::array<AdPlacementName, 5> kAdPlacements{{
    {kBannerAd, AdPlacementKind::Banner},
    {kBannerAd02, AdPlacementKind::Banner},
    {kBannerAdRect, AdPlacementKind::Banner},
    {kInterstitialAd, AdPlacementKind::Interstitial},
    {kRewardedAd, AdPlacementKind::Rewarded},
}};

class BannerPlacement {
  public:
    virtual ~BannerPlacement() = default;
    // Requests an ad; the banner is displayed once it has loaded.
    virtual void load() = 0;
    virtual void hide() = 0;
};

// Handlers run on the game thread (delivered through the MainThreadQueue). An empty function
// clears a handler.
class FullScreenPlacement {
  public:
    virtual ~FullScreenPlacement() = default;
    // Shows the loaded ad; does nothing when none is loaded.
    virtual void showIfLoaded() = 0;
    virtual void load() = 0;
    virtual void setLoadedHandler(std::function<void()> handler) = 0;
    virtual void setFailedToLoadHandler(std::function<void()> handler) = 0;
};

class InterstitialPlacement : public FullScreenPlacement {};

class RewardedPlacement : public FullScreenPlacement {
  public:
    virtual void setRewardEarnedHandler(std::function<void()> handler) = 0;
};

class AdMob {
  public:
    virtual ~AdMob() = default;
    virtual void initialize(std::function<void()> onComplete) = 0;
    // nullptr when no placement of that kind is configured under `name`.
    virtual BannerPlacement* banner(std::string_view name) = 0;
    virtual InterstitialPlacement* interstitial(std::string_view name) = 0;
    virtual RewardedPlacement* rewarded(std::string_view name) = 0;
};

}  // namespace cs
