#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"

namespace cs {

// What a network reports about one of its placements, raised on the game thread. A network
// raises only what its SDK tells it (AdMob, for one, reports neither shown nor closed).
struct AdNetworkEvents {
    Event<const std::string&> loaded;
    // The placement (empty when the network does not say which) and the network's reason.
    Event<const std::string&, const std::string&> failed;
    Event<const std::string&> shown;
    // Off the screen again, however it ended.
    Event<const std::string&> closed;
    // Watched to its end: the player has earned its reward.
    Event<const std::string&> rewarded;
    Event<const std::string&> clicked;
};

// One advertising network as the game uses it: placements by name, each a banner, an
// interstitial or a rewarded video. Its account and ad units come from the game's
// configuration.
class AdNetwork {
  public:
    AdNetwork() = default;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;
    virtual ~AdNetwork() = default;

    virtual void initialize() = 0;
    // Whether this device can show the network's ads at all.
    virtual bool isAvailable() const = 0;
    virtual bool hasPlacement(std::string_view placement) const = 0;
    // Whether an ad of `placement` is ready to show, as far as the network has said.
    virtual bool isReady(std::string_view placement) const = 0;
    // Asks for an ad; a banner is displayed once it has loaded.
    virtual void load(std::string_view placement) = 0;
    // Shows the loaded full-screen ad; nothing when none is loaded.
    virtual void show(std::string_view placement) = 0;
    // Takes a banner off the screen.
    virtual void hide(std::string_view placement) = 0;
    // The screen turned between portrait and landscape. Networks whose banners follow the
    // screen by themselves need nothing.
    virtual void screenTurned() {}

    AdNetworkEvents events;
};

}  // namespace cs
