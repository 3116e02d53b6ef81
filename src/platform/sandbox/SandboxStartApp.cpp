/*
 * Plays an advert network that holds at most one loaded advert, plus one banner for each position.
 * A load is answered by the script's setting or, once the automatic fill is active, by that fill;
 * both paths end in answer, which stores the advert on delivery. showAd takes the stored advert,
 * puts it on the shared screen and leaves hidden to report the ending. The public calls that
 * change anything pass through usable first, so without an app id no listener, advert or banner is
 * ever stored.
 */
#include "platform/sandbox/SandboxStartApp.h"

#include <utility>

namespace cs {

namespace {

std::string modeName(StartAppAdMode mode) {
    switch (mode) {
        case StartAppAdMode::Automatic:
            return "automatic";
        case StartAppAdMode::FullPage:
            return "fullpage";
        case StartAppAdMode::Offerwall:
            return "offerwall";
        case StartAppAdMode::RewardedVideo:
            return "rewardedvideo";
        case StartAppAdMode::Video:
            return "video";
    }
    return "?";
}

std::string typeName(StartAppBannerType type) {
    return type == StartAppBannerType::Standard ? "standard" : "automatic";
}

std::string positionName(StartAppBannerPosition position) {
    return position == StartAppBannerPosition::Top ? "top" : "bottom";
}

}  // namespace

SandboxStartApp::SandboxStartApp(Transcript& transcript, MainThreadQueue& queue,
                                 SandboxAdScreen& screen, const GameConfig& config,
                                 SandboxAutoFill fill)
    : transcript_(transcript),
      notifier_(queue),
      screen_(screen),
      available_(!config.startAppId.empty()),
      autoFill_(fill) {
    if (!available_) {
        transcript_.log("sandbox: startapp: no app id configured; the network is unavailable");
    }
}

bool SandboxStartApp::usable() {
    // The exchange runs only when the network is unavailable, and returns false just the first
    // time. Three calls without an app id therefore leave one record.
    if (!available_ && !std::exchange(unavailableRecorded_, true)) {
        transcript_.call("startapp.unavailable");
    }
    return available_;
}

void SandboxStartApp::initialize() {
    if (usable()) {
        transcript_.call("startapp.initialize");
    }
}

void SandboxStartApp::showSplash() {
    if (usable()) {
        transcript_.call("startapp.splash");
    }
}

void SandboxStartApp::registerVideoListener(StartAppVideoListener* listener) {
    if (usable()) {
        videoListener_ = listener;
    }
}

void SandboxStartApp::loadAd() {
    if (usable()) {
        load("default", nullptr);
    }
}

void SandboxStartApp::loadAd(StartAppAdMode mode, StartAppAdEventListener* listener) {
    if (usable()) {
        load(modeName(mode), listener);
    }
}

void SandboxStartApp::load(std::string kind, StartAppAdEventListener* listener) {
    transcript_.call("startapp.load " + kind);
    if (autoFill_.active()) {
        answerLater(std::move(kind), listener);
        return;
    }
    // The script's setting is read when the load is made, so setFill(false) called after loadAd
    // but before the delivery does not change that answer.
    answer(std::move(kind), listener, fill_);
}

// The player's side: the answer comes with the configured fill, or at once as no fill.
void SandboxStartApp::answerLater(std::string kind, StartAppAdEventListener* listener) {
    // A fill that never comes is still answered, so the listener hears onFailedToReceiveAd and is
    // not left waiting.
    if (autoFill_.never()) {
        answer(std::move(kind), listener, false);
        return;
    }
    autoFill_.request([this, kind = std::move(kind), listener] { answer(kind, listener, true); });
}

void SandboxStartApp::answer(std::string kind, StartAppAdEventListener* listener, bool fill) {
    // The advert is stored inside the delivery, so a showAd made straight after loadAd does not
    // see it yet. The listener is held as a plain pointer and must stay valid until then.
    notifier_.post([this, kind, listener, fill] {
        // A fill replaces the advert already loaded: a default load followed by a video load
        // leaves only the video. No fill leaves the earlier advert in place.
        if (fill) {
            loaded_ = kind;
        }
        if (listener != nullptr && fill) {
            listener->onReceiveAd();
        } else if (listener != nullptr) {
            listener->onFailedToReceiveAd("no fill");
        }
    });
}

void SandboxStartApp::showAd(StartAppAdDisplayListener* listener) {
    if (!usable()) {
        return;
    }
    // With nothing loaded the display listener hears neither adDisplayed nor adHidden, so a caller
    // must not wait for them.
    if (!loaded_) {
        transcript_.call("startapp.show (nothing loaded)");
        return;
    }
    transcript_.call("startapp.show");
    // Taking the kind empties loaded_, so another showAd needs a new load first. The callback
    // keeps the display listener's pointer until the advert ends.
    screen_.show("startapp " + *std::exchange(loaded_, std::nullopt),
                 [this, listener](AdEnding ending) { hidden(listener, ending); });
    if (listener != nullptr) {
        notifier_.post([listener] { listener->adDisplayed(); });
    }
}

void SandboxStartApp::hidden(StartAppAdDisplayListener* listener, AdEnding ending) {
    // Both calls share one delivery, with the completed video before adHidden, so a listener that
    // reacts to the hiding already knows whether the advert was watched. The kind is not checked:
    // a watched full page advert also counts as a completed video.
    notifier_.post([this, listener, watched = ending == AdEnding::Watched] {
        if (watched && videoListener_ != nullptr) {
            videoListener_->onVideoCompleted();
        }
        if (listener != nullptr) {
            listener->adHidden();
        }
    });
}

void SandboxStartApp::addBanner(StartAppBannerType type, StartAppBannerPosition position) {
    if (usable()) {
        transcript_.call("startapp.banner.add " + typeName(type) + " " + positionName(position));
        // Adding at an occupied position replaces the type there, so top and bottom hold one
        // banner each.
        banners_[position] = type;
    }
}

void SandboxStartApp::removeBanner(StartAppBannerPosition position) {
    if (usable()) {
        transcript_.call("startapp.banner.remove " + positionName(position));
        banners_.erase(position);
    }
}

bool SandboxStartApp::hasBanner(StartAppBannerPosition position) const {
    // No usable check is needed, because addBanner stores nothing without an app id.
    return banners_.count(position) != 0;
}

std::optional<StartAppBannerType> SandboxStartApp::bannerAt(StartAppBannerPosition position) const {
    const auto it = banners_.find(position);
    if (it == banners_.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace cs
