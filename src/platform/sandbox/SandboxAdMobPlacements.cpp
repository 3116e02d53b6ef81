/*
 * Simulates AdMob's banner, interstitial and rewarded placements and records the game's calls in
 * the transcript. A full-screen load is answered either by a scripted report or by the configured
 * fill; both set the loaded flag and post the matching handler. Showing uses up that load and
 * gives SandboxAdScreen a callback for the ending, from which the rewarded placement decides
 * whether to report a reward.
 */
#include "platform/sandbox/SandboxAdMobPlacements.h"

#include <utility>

namespace cs {

void SandboxBanner::load() {
    transcript_.call("admob.banner.load " + name_);
    wanted_ = true;
    if (!fill_.active()) {
        shown_ = true;
    } else if (!shown_) {
        // wanted_ is read when the fill arrives, not now: after load, hide, fill the banner stays
        // hidden.
        fill_.request([this] { shown_ = wanted_; });
    }
}

void SandboxBanner::hide() {
    transcript_.call("admob.banner.hide " + name_);
    wanted_ = false;
    shown_ = false;
}

SandboxFullScreenAd::SandboxFullScreenAd(Transcript& transcript, SandboxNotifier& notifier,
                                         SandboxAdScreen& screen, SandboxAutoFill fill,
                                         std::string kind)
    : transcript_(transcript),
      notifier_(notifier),
      screen_(screen),
      fill_(fill),
      kind_(std::move(kind)) {}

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
    // Without an active fill the load just stays open, until the script reports or handOver fills
    // it.
    asked_ = true;
    if (fill_.active()) {
        fill();
    }
}

void SandboxFullScreenAd::handOver() {
    // A placement never asked to load, or one already answered, gets no fill.
    if (asked_ && !loaded_) {
        fill();
    }
}

// A network that never fills says so at once; otherwise one fill is on its way at a time.
void SandboxFullScreenAd::fill() {
    if (fill_.never()) {
        reportFailedToLoad();
        return;
    }
    // exchange returns the old flag, so a second load during a pending fill makes no new request;
    // the one fill answers both.
    if (!std::exchange(filling_, true)) {
        fill_.request([this] {
            filling_ = false;
            reportLoaded();
        });
    }
}

void SandboxFullScreenAd::reportLoaded() {
    loaded_ = true;
    // The load is answered, so a later handOver does not fill it again.
    asked_ = false;
    notify(&SandboxFullScreenAd::onLoaded);
}

void SandboxFullScreenAd::reportFailedToLoad() {
    loaded_ = false;
    asked_ = false;
    notify(&SandboxFullScreenAd::onFailedToLoad);
}

// The handler is looked up when the notification is delivered, not when it is posted.
void SandboxFullScreenAd::notify(std::function<void()> SandboxFullScreenAd::*handler) {
    notifier_.post([this, handler] {
        // A handler that was not set is skipped; calling an empty std::function would throw.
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
        // Skipped and failed endings pay nothing and notify nobody.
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

// Reached from a video watched to its end and from the script's report, so both deliver the reward
// the same way.
void SandboxRewarded::reportRewardEarned() {
    notifier_.post([this] {
        if (onRewardEarned_) {
            onRewardEarned_();
        }
    });
}

}  // namespace cs
