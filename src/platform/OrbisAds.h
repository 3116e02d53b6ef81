#pragma once

#include <string>
#include <string_view>

namespace cs {

inline constexpr std::string_view kOrbisDefaultPlacement = "default";
inline constexpr std::string_view kOrbisRewardedPlacement = "rewardedVideo";

enum class OrbisShowResult { Finished, Skipped, Failed };

// Notifications of the Orbis Ads video network, delivered on the game thread.
class OrbisAdsListener {
  public:
    virtual ~OrbisAdsListener() = default;
    virtual void OnOrbisAdsReady(const std::string& placementId) = 0;
    virtual void OnOrbisAdsDidError(const std::string& message) = 0;
    virtual void OnOrbisAdsDidStart(const std::string& placementId) = 0;
    virtual void OnOrbisAdsDidFinish(const std::string& placementId, OrbisShowResult result) = 0;
};

class OrbisAds {
  public:
    virtual ~OrbisAds() = default;
    // The listener must stay alive until it is cleared; notifications go to the listener set
    // when they are delivered.
    virtual void setListener(OrbisAdsListener* listener) = 0;
    virtual void clearListener() = 0;
    virtual void initialize(const std::string& gameId) = 0;
    // Whether this device can show the network's ads at all.
    virtual bool isSupported() const = 0;
    virtual bool isReady() const = 0;
    virtual bool isReady(const std::string& placementId) const = 0;
    virtual void show() = 0;
    virtual void show(const std::string& placementId) = 0;
};

}  // namespace cs
