#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "platform/GameConfig.h"
#include "platform/PlatformServices.h"
#include "platform/ads/AdNetwork.h"

namespace cs {

// Networks go by the name of their section in the configuration.
inline constexpr std::string_view kAdMobNetwork = "admob";
inline constexpr std::string_view kOrbisAdsNetwork = "orbisAds";
inline constexpr std::string_view kStartAppNetwork = "startApp";

// The run's ad networks, over the platform's services and the configuration.
class AdNetworks {
  public:
    AdNetworks(PlatformServices& services, const GameConfig& config);

    AdNetwork* find(std::string_view name) const;

  private:
    std::map<std::string, std::unique_ptr<AdNetwork>, std::less<>> networks_;
};

// The network of that name, built with the others on first use; none when the host gave no
// services (an engine in a unit test).
AdNetwork* adNetwork(Engine& engine, std::string_view name);

}  // namespace cs
