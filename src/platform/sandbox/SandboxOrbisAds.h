#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/OrbisAds.h"
#include "platform/sandbox/SandboxAdScreen.h"
#include "platform/sandbox/SandboxControl.h"
#include "platform/sandbox/SandboxNotifier.h"

namespace cs {

// Orbis Ads for headless runs. Supported by default; a placement is ready only once the script
// says so and the network has been initialised, and showing it uses the readiness up. Support
// and readiness are set independently, so a game that tests only one of them can be told apart.
// Without a configured game id the network is unsupported and never ready. Once the player
// decides, both placements become ready as the configured fill says after the initialisation
// and after each show.
class SandboxOrbisAds : public OrbisAds {
  public:
    SandboxOrbisAds(Transcript& transcript, MainThreadQueue& queue, SandboxAdScreen& screen,
                    const GameConfig& config, SandboxAutoFill fill);

    void setListener(OrbisAdsListener* listener) override { listener_ = listener; }
    void clearListener() override { listener_ = nullptr; }
    void initialize(const std::string& gameId) override;
    bool isSupported() const override { return available_ && supported_; }
    bool isReady() const override { return isReady(std::string(kOrbisDefaultPlacement)); }
    bool isReady(const std::string& placementId) const override;
    void show() override { show(std::string(kOrbisDefaultPlacement)); }
    void show(const std::string& placementId) override;

    // Script. A placement that becomes ready is announced with OnOrbisAdsReady.
    void setSupported(bool supported) { supported_ = supported; }
    void setReady(const std::string& placementId, bool ready);
    // The configured fill answers from now on.
    void handOver();

  private:
    void announceReady(const std::string& placementId);
    void fill(const std::string& placementId);
    void finish(const std::string& placementId, AdEnding ending);
    // The notification goes to the listener registered when it is delivered.
    void notify(std::function<void(OrbisAdsListener&)> notification);

    Transcript& transcript_;
    SandboxNotifier notifier_;
    SandboxAdScreen& screen_;
    SandboxAutoFill fill_;
    std::set<std::string> filling_;
    bool available_;
    bool supported_ = true;
    bool initialized_ = false;
    std::map<std::string, bool> ready_;
    OrbisAdsListener* listener_ = nullptr;
};

}  // namespace cs
