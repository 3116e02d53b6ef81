/*
 * Builds the three ad networks together and finds them by name. The set is kept in the engine's
 * global slot, so later calls for the same engine reuse it.
 */
#include "platform/ads/AdNetworks.h"

#include "platform/PlatformAccess.h"
#include "platform/ads/AdMobNetwork.h"
#include "platform/ads/OrbisAdsNetwork.h"
#include "platform/ads/StartAppNetwork.h"

namespace cs {

namespace {

// Where the engine keeps its networks once they are built.
struct AdNetworksSlot {
    std::unique_ptr<AdNetworks> networks;
};

}  // namespace

AdNetworks::AdNetworks(PlatformServices& services, const GameConfig& config) {
    networks_.emplace(kAdMobNetwork, std::make_unique<AdMobNetwork>(services.adMob));
    // The network holds its own copy of the game id; a configuration changed later does not reach
    // a network already built.
    networks_.emplace(kOrbisAdsNetwork,
                      std::make_unique<OrbisAdsNetwork>(services.orbisAds, config.aSOrbisAdsID));
    networks_.emplace(kStartAppNetwork, std::make_unique<StartAppNetwork>(services.startApp));
}

AdNetwork* AdNetworks::find(std::string_view name) const {
    const auto it = networks_.find(name);
    return it == networks_.end() ? nullptr : it->second.get();
}

AdNetwork* adNetwork(Engine& engine, std::string_view name) {
    std::unique_ptr<AdNetworks>& networks = engine.global<AdNetworksSlot>().networks;
    PlatformServices* services = platformServices(engine);
    const GameConfig* config = gameConfig(engine);
    // Without services or configuration nothing is stored, so a call made after linkPlatform can
    // still build the networks.
    if (!networks && services != nullptr && config != nullptr) {
        networks = std::make_unique<AdNetworks>(*services, *config);
    }
    return networks ? networks->find(name) : nullptr;
}

}  // namespace cs
