#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/StartApp.h"
#include "platform/sandbox/SandboxAdScreen.h"
#include "platform/sandbox/SandboxControl.h"
#include "platform/sandbox/SandboxNotifier.h"

namespace cs {

// StartApp for headless runs. A load is answered on the next delivery, by default with an
// advert (once the player decides, after the configured fill, or at once with none when it
// never fills); one loaded advert can be shown once. An advert on screen ends with `ads finish`:
// watched, the registered video listener hears onVideoCompleted; any ending, the display
// listener hears adHidden. Without a configured app id every call does nothing, and the first
// one records `startapp.unavailable`.
class SandboxStartApp : public StartApp {
  public:
    SandboxStartApp(Transcript& transcript, MainThreadQueue& queue, SandboxAdScreen& screen,
                    const GameConfig& config, SandboxAutoFill fill);

    void initialize() override;
    void showSplash() override;
    void registerVideoListener(StartAppVideoListener* listener) override;
    void loadAd() override;
    void loadAd(StartAppAdMode mode, StartAppAdEventListener* listener) override;
    void showAd() override { showAd(nullptr); }
    void showAd(StartAppAdDisplayListener* listener) override;
    void addBanner(StartAppBannerType type, StartAppBannerPosition position) override;
    void removeBanner(StartAppBannerPosition position) override;
    bool hasBanner(StartAppBannerPosition position) const override;
    std::optional<StartAppBannerType> bannerAt(StartAppBannerPosition position) const override;

    // Script: whether the next loads bring an advert (default yes).
    void setFill(bool fill) { fill_ = fill; }
    bool adLoaded() const { return loaded_.has_value(); }

  private:
    // False, recording `startapp.unavailable` the first time, when there is no app id.
    bool usable();
    void load(std::string kind, StartAppAdEventListener* listener);
    void answerLater(std::string kind, StartAppAdEventListener* listener);
    void answer(std::string kind, StartAppAdEventListener* listener, bool fill);
    void hidden(StartAppAdDisplayListener* listener, AdEnding ending);

    Transcript& transcript_;
    SandboxNotifier notifier_;
    SandboxAdScreen& screen_;
    bool available_;
    bool unavailableRecorded_ = false;
    bool fill_ = true;
    SandboxAutoFill autoFill_;
    std::optional<std::string> loaded_;  // the kind of the loaded advert
    StartAppVideoListener* videoListener_ = nullptr;
    std::map<StartAppBannerPosition, StartAppBannerType> banners_;
};

}  // namespace cs
