#include "platform/sandbox/SandboxAdMobPlacements.h"

#include <utility>

namespace cs {

void SandboxBanner::load() {
    transcript_.call("admob.banner.load " + name_);
    shown_ = true;
}

void SandboxBanner::hide() {
    transcript_.call("admob.banner.hide " + name_);
    shown_ = false;
}

SandboxFullScreenAd::SandboxFullScreenAd(Transcript& transcript, SandboxNotifier& notifier,
                                         SandboxAdScreen& screen, std::string kind)
    : transcript_(transcript), notifier_(notifier), screen_(screen), kind_(std::move(kind)) {}

void SandboxFullScreenAd::showIfLoaded(SandboxAdScreen::Finish finish) {
    if (!loaded_) {
        transcript_.call("admob." + kind_ + ".show (nothing loaded)");
        return;
    }
    transcript_.call("admob." + kind_ + ".show");
    loaded_ = false;  // one load, one show
    screen_.show("admob " + kind_, std::move(finish));
}

void SandboxFullScreenAd::load() {
    transcript_.call("admob." + kind_ + ".load");
}

void SandboxFullScreenAd::reportLoaded() {
    loaded_ = true;
    notify(&SandboxFullScreenAd::onLoaded);
}

void SandboxFullScreenAd::reportFailedToLoad() {
    loaded_ = false;
    notify(&SandboxFullScreenAd::onFailedToLoad);
}

// The handler is looked up when the notification is delivered, not when it is posted.
void SandboxFullScreenAd::notify(std::function<void()> SandboxFullScreenAd::*handler) {
    notifier_.post([this, handler] {
        if (this->*handler) {
            (this->*handler)();
        }
    });
}

void SandboxInterstitial::setLoadedHandler(std::function<void()> handler) {
    ad_.onLoaded = std::move(handler);
}

void SandboxInterstitial::setFailedToLoadHandler(std::function<void()> handler) {
    ad_.onFailedToLoad = std::move(handler);
}

void SandboxRewarded::showIfLoaded() {
    ad_.showIfLoaded([this](AdEnding ending) {
        if (ending == AdEnding::Watched) {
            reportRewardEarned();
        }
    });
}

void SandboxRewarded::setLoadedHandler(std::function<void()> handler) {
    ad_.onLoaded = std::move(handler);
}

void SandboxRewarded::setFailedToLoadHandler(std::function<void()> handler) {
    ad_.onFailedToLoad = std::move(handler);
}

void SandboxRewarded::setRewardEarnedHandler(std::function<void()> handler) {
    onRewardEarned_ = std::move(handler);
}

void SandboxRewarded::reportRewardEarned() {
    notifier_.post([this] {
        if (onRewardEarned_) {
            onRewardEarned_();
        }
    });
}

}  // namespace cs
