/*
 * Builds the sandbox services on one transcript, control record and set of timers, and gives them
 * to the game as one PlatformServices. Handing a service over sets its flag in the control record
 * and asks for the overlay. The overlay needs an engine, so attach and the hand-overs may come in
 * either order: the later of the two builds it.
 */
#include "platform/sandbox/SandboxPlatform.h"

#include "platform/sandbox/SandboxScreens.h"

namespace cs {

// Members are built in the order the header declares them, so the control record, timers, games
// record and advert screen exist before the services that receive them.
SandboxPlatform::SandboxPlatform(Transcript& transcript, MainThreadQueue& queue,
                                 const GameConfig& config,
                                 std::optional<std::filesystem::path> recordFolder)
    : config_(config),
      record_(transcript, std::move(recordFolder)),
      screen_(transcript),
      adMob_(transcript, queue, screen_, config, {control_, timers_, config.adMobFill}),
      orbisAds_(transcript, queue, screen_, config, {control_, timers_, config.orbisAdsFill}),
      startApp_(transcript, queue, screen_, config, {control_, timers_, config.startAppFill}),
      gamesService_(transcript, queue, config, control_, record_),
      packageQuery_(transcript, config),
      nativeDialog_(transcript, queue),
      inAppReview_(transcript, queue, control_),
      analytics_(transcript) {}

PlatformServices SandboxPlatform::services() {
    return PlatformServices{adMob_,        orbisAds_,     startApp_,    gamesService_,
                            packageQuery_, nativeDialog_, inAppReview_, analytics_};
}

void SandboxPlatform::attach(Engine& engine) {
    engine_ = &engine;
    const SandboxControl& c = control_;
    // Catches up on hand-overs made before there was an engine, when showScreens returned without
    // building anything.
    if (c.adsByPlayer || c.gamesByPlayer || c.dialogByPlayer || c.reviewByPlayer) {
        showScreens();
    }
}

void SandboxPlatform::handOverAds() {
    control_.adsByPlayer = true;
    // AdMob and Orbis are told at once. StartApp needs no call here, since it checks the fill on
    // each load.
    adMob_.handOver();
    orbisAds_.handOver();
    showScreens();
}

void SandboxPlatform::handOverGames() {
    control_.gamesByPlayer = true;
    showScreens();
}

void SandboxPlatform::handOverDialog() {
    control_.dialogByPlayer = true;
    showScreens();
}

void SandboxPlatform::handOverReview() {
    control_.reviewByPlayer = true;
    showScreens();
}

void SandboxPlatform::handOverAll() {
    handOverAds();
    handOverGames();
    handOverDialog();
    handOverReview();
}

// One overlay, kept alive across scenes.
void SandboxPlatform::showScreens() {
    // Later hand-overs find the overlay already built, so handOverAll creates one and not four.
    if (engine_ == nullptr || screens_) {
        return;
    }
    SceneManager& scenes = engine_->scenes();
    GameObject& overlay = scenes.persistentScene().createObject("SandboxScreens");
    SandboxScreens& screens = overlay.AddComponent<SandboxScreens>();
    screens.build(*this, config_);
    screens_ = &screens;
}

bool SandboxPlatform::dismissTopmost() {
    // Without an overlay there is nothing to dismiss, and the result is false.
    return screens_ && screens_->dismissTopmost();
}

bool SandboxPlatform::modalShown() const {
    return screens_ && screens_->modalShown();
}

}  // namespace cs
