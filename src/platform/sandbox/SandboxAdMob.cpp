/*
 * Builds a simulated AdMob from the configured placements and passes the game's calls and the
 * script's reports on to them. The constructor creates an object only for a placement with an ad
 * unit id; for the others the lookups return null and the state queries return false. The
 * full-screen placements and the initialization callback share one notifier, through which their
 * notifications are posted.
 */
#include "platform/sandbox/SandboxAdMob.h"

#include <utility>

namespace cs {

namespace {

// An entry with an empty unit id counts as not configured, just like a missing entry.
bool configured(const GameConfig& config, std::string_view name) {
    const auto it = config.adPlacements.find(std::string(name));
    return it != config.adPlacements.end() && !it->second.unitId.empty();
}

}  // namespace

SandboxAdMob::SandboxAdMob(Transcript& transcript, MainThreadQueue& queue, SandboxAdScreen& screen,
                           const GameConfig& config, SandboxAutoFill fill)
    : transcript_(transcript), notifier_(queue) {
    std::string missing;
    for (const AdPlacementName& placement : kAdPlacements) {
        if (!configured(config, placement.name)) {
            // Names are collected so that one log line covers them all: two missing placements
            // read as "first, second".
            missing += (missing.empty() ? "" : ", ") + std::string(placement.name);
            continue;
        }
        switch (placement.kind) {
            case AdPlacementKind::Banner:
                banners_.emplace(
                    placement.name,
                    std::make_unique<SandboxBanner>(transcript, fill, std::string(placement.name)));
                break;
            case AdPlacementKind::Interstitial:
                // The placement keeps a reference to the member notifier_, which is declared
                // before the placements and therefore destroyed after them.
                interstitial_ =
                    std::make_unique<SandboxInterstitial>(transcript, notifier_, screen, fill);
                break;
            case AdPlacementKind::Rewarded:
                rewarded_ = std::make_unique<SandboxRewarded>(transcript, notifier_, screen, fill);
                break;
        }
    }
    if (!missing.empty()) {
        transcript_.log("sandbox: admob: no ad unit id for " + missing +
                        "; those placements are unavailable");
    }
}

void SandboxAdMob::initialize(std::function<void()> onComplete) {
    transcript_.call("admob.initialize");
    // The callback is posted through the notifier, not called from here; an empty one is dropped.
    if (onComplete) {
        notifier_.post(std::move(onComplete));
    }
}

// The map keeps ownership of the returned banner. Its transparent comparison finds a string_view
// without building a string.
BannerPlacement* SandboxAdMob::banner(std::string_view name) {
    const auto it = banners_.find(name);
    return it == banners_.end() ? nullptr : it->second.get();
}

InterstitialPlacement* SandboxAdMob::interstitial(std::string_view name) {
    return name == kInterstitialAd ? interstitial_.get() : nullptr;
}

RewardedPlacement* SandboxAdMob::rewarded(std::string_view name) {
    return name == kRewardedAd ? rewarded_.get() : nullptr;
}

void SandboxAdMob::interstitialReports(bool loaded) {
    if (!interstitial_) {
        transcript_.log("sandbox: admob: " + std::string(kInterstitialAd) +
                        " is unavailable; script ignored");
    } else if (loaded) {
        interstitial_->ad().reportLoaded();
    } else {
        interstitial_->ad().reportFailedToLoad();
    }
}

void SandboxAdMob::rewardedReports(RewardedEvent event) {
    if (!rewarded_) {
        transcript_.log("sandbox: admob: " + std::string(kRewardedAd) +
                        " is unavailable; script ignored");
        return;
    }
    switch (event) {
        case RewardedEvent::Loaded:
            rewarded_->ad().reportLoaded();
            break;
        case RewardedEvent::FailedToLoad:
            rewarded_->ad().reportFailedToLoad();
            break;
        // This goes straight to the reward notification: the script can report a reward with no
        // video loaded or on screen.
        case RewardedEvent::RewardEarned:
            rewarded_->reportRewardEarned();
            break;
    }
}

// Banners need no step here: under the script a banner's load is answered at once, so none is left
// waiting.
void SandboxAdMob::handOver() {
    if (interstitial_) {
        interstitial_->ad().handOver();
    }
    if (rewarded_) {
        rewarded_->ad().handOver();
    }
}

bool SandboxAdMob::bannerShown(std::string_view name) const {
    const auto it = banners_.find(name);
    return it != banners_.end() && it->second->shown();
}

// An unavailable placement counts as not loaded.
bool SandboxAdMob::interstitialLoaded() const {
    return interstitial_ && interstitial_->ad().loaded();
}

bool SandboxAdMob::rewardedLoaded() const {
    return rewarded_ && rewarded_->ad().loaded();
}

}  // namespace cs
