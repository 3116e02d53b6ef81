#include "platform/sandbox/SandboxPlatform.h"

namespace cs {

SandboxPlatform::SandboxPlatform(Transcript& transcript, MainThreadQueue& queue,
                                 const GameConfig& config)
    : screen_(transcript),
      adMob_(transcript, queue, screen_, config),
      orbisAds_(transcript, queue, screen_, config),
      startApp_(transcript, queue, screen_, config),
      gamesService_(transcript, queue, config),
      packageQuery_(transcript, config),
      nativeDialog_(transcript, queue),
      inAppReview_(transcript, queue),
      analytics_(transcript) {}

PlatformServices SandboxPlatform::services() {
    return PlatformServices{adMob_,        orbisAds_,     startApp_,    gamesService_,
                            packageQuery_, nativeDialog_, inAppReview_, analytics_};
}

}  // namespace cs
