#include "platform/sandbox/SandboxScreens.h"

#include "engine/Engine.h"
#include "platform/sandbox/SandboxPlatform.h"

namespace cs {

// Banners first, then the advert card, then the services' screens and dialogs: later widgets
// are drawn over earlier ones and take the pointer first.
void SandboxScreens::build(SandboxPlatform& platform, const GameConfig& config) {
    platform_ = &platform;
    adverts_.build(gameObject(), platform, config);
    games_.build(gameObject(), platform, config);
    dialogs_.build(gameObject(), platform, engine());
}

void SandboxScreens::Update() {
    if (platform_ == nullptr) {
        return;
    }
    const double seconds = engine().time().unscaledDeltaTime();
    platform_->advance(seconds);
    adverts_.update(*platform_, seconds);
    games_.update(*platform_);
    dialogs_.update(*platform_);
}

bool SandboxScreens::modalShown() const {
    return adverts_.advertUp() || games_.shown() || dialogs_.shown();
}

}  // namespace cs

namespace cs {

bool SandboxScreens::dismissTopmost() {
    if (dialogs_.shown()) {
        return dialogs_.dismiss();
    }
    if (games_.shown()) {
        return games_.dismiss();
    }
    return adverts_.dismiss();
}

}  // namespace cs
