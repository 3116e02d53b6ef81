#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "platform/GameConfig.h"

namespace cs {

class SandboxPlatform;

// The adverts as the player sees them once the player decides: banners as strips where their
// placements say, and the full-screen advert on screen as a card over a curtain that takes
// every touch. An interstitial offers its close button after 2 s; a rewarded video counts 5 s
// down and is watched when the count runs out, skipped when closed before.
class SandboxAdCards {
  public:
    static constexpr double kCloseAfter = 2.0;
    static constexpr double kRewardedLength = 5.0;

    void build(GameObject& overlay, SandboxPlatform& platform, const GameConfig& config);
    void update(SandboxPlatform& platform, double seconds);
    bool advertUp() const;
    // Presses the card's close button when it offers one; false otherwise.
    bool dismiss();

  private:
    void buildBanners(GameObject& overlay, const GameConfig& config);
    void buildCard(GameObject& overlay, SandboxPlatform& platform);
    void startCard(const std::string& advert);

    std::array<Ref<GameObject>, 3> banners_;
    std::array<std::string, 3> bannerNames_;
    Ref<GameObject> card_;
    Ref<Text> title_;
    Ref<Text> countdown_;
    Ref<GameObject> hint_;
    Ref<GameObject> close_;
    std::uint64_t shownAdvert_ = 0;
    bool rewarded_ = false;
    double elapsed_ = 0;
};

// "admob rewarded", "orbis rewardedVideo" and "startapp rewardedvideo" pay a reward; every
// other advert is an interstitial.
bool isRewardedAdvert(const std::string& advert);

}  // namespace cs
