/*
 * Plays an advert network with named placements, each either ready or not. Readiness comes from
 * the script or from a requested fill, and both go through setReady, which announces a placement
 * only when it turns from not ready to ready. show uses that readiness up, puts the advert on the
 * shared screen and reports its start; the screen's callback later reports the ending. Listener
 * calls go through notify, so they arrive from the queue and not inside the game's own call.
 */
#include "platform/sandbox/SandboxOrbisAds.h"

#include <utility>

namespace cs {

namespace {

OrbisShowResult showResult(AdEnding ending) {
    switch (ending) {
        case AdEnding::Watched:
            return OrbisShowResult::Finished;
        case AdEnding::Skipped:
            return OrbisShowResult::Skipped;
        case AdEnding::Failed:
            return OrbisShowResult::Failed;
    }
    // Reached only by a value outside the enumerators, which counts as a failed advert.
    return OrbisShowResult::Failed;
}

}  // namespace

SandboxOrbisAds::SandboxOrbisAds(Transcript& transcript, MainThreadQueue& queue,
                                 SandboxAdScreen& screen, const GameConfig& config,
                                 SandboxAutoFill fill)
    : transcript_(transcript),
      notifier_(queue),
      screen_(screen),
      fill_(fill),
      available_(!config.aSOrbisAdsID.empty()) {
    if (!available_) {
        transcript_.log("sandbox: orbis: no game id configured; the network is unavailable");
    }
}

void SandboxOrbisAds::initialize(const std::string& gameId) {
    if (gameId.empty()) {
        transcript_.call("orbis.initialize (no game id)");
        return;
    }
    transcript_.call("orbis.initialize " + gameId);
    // Placements marked ready before this point were stored but not announced, because isReady is
    // false until the network is initialised. The first initialisation announces them; a repeated
    // one does not.
    const bool wasInitialized = std::exchange(initialized_, true);
    for (const auto& [placement, ready] : ready_) {
        if (ready && !wasInitialized) {
            announceReady(placement);
        }
    }
    if (fill_.active()) {
        handOver();
    }
}

void SandboxOrbisAds::handOver() {
    // A hand-over before initialisation requests nothing; initialize calls this again once the
    // fill is active.
    if (!initialized_) {
        return;
    }
    for (const std::string_view placement : {kOrbisDefaultPlacement, kOrbisRewardedPlacement}) {
        if (!isReady(std::string(placement))) {
            fill(std::string(placement));
        }
    }
}

void SandboxOrbisAds::fill(const std::string& placementId) {
    // The insert fails while a fill for the same placement is pending, so repeated calls leave one
    // request waiting. The entry is erased when the fill arrives, which lets the next show ask
    // again.
    if (available_ && filling_.insert(placementId).second) {
        fill_.request([this, placementId] {
            filling_.erase(placementId);
            setReady(placementId, true);
        });
    }
}

bool SandboxOrbisAds::isReady(const std::string& placementId) const {
    const auto it = ready_.find(placementId);
    return available_ && initialized_ && it != ready_.end() && it->second;
}

void SandboxOrbisAds::show(const std::string& placementId) {
    if (!isReady(placementId)) {
        transcript_.call("orbis.show " + placementId + " (not ready)");
        notify([placementId](OrbisAdsListener& listener) {
            listener.OnOrbisAdsDidError("placement " + placementId + " is not ready");
        });
        return;
    }
    transcript_.call("orbis.show " + placementId);
    // Readiness is cleared before the refill is requested, so a second show without a new fill
    // gets the not ready error.
    ready_[placementId] = false;
    if (fill_.active()) {
        fill(placementId);
    }
    screen_.show("orbis " + placementId,
                 [this, placementId](AdEnding ending) { finish(placementId, ending); });
    notify([placementId](OrbisAdsListener& listener) { listener.OnOrbisAdsDidStart(placementId); });
}

void SandboxOrbisAds::setReady(const std::string& placementId, bool ready) {
    // Comparing isReady before and after keeps repeats silent: setting true twice on an
    // initialised network announces once. Before initialisation both reads are false, so the value
    // is only stored.
    const bool wasReady = isReady(placementId);
    ready_[placementId] = ready;
    if (!available_) {
        transcript_.log("sandbox: orbis: unavailable; placement " + placementId +
                        " stays not ready");
    } else if (!wasReady && isReady(placementId)) {
        announceReady(placementId);
    }
}

void SandboxOrbisAds::announceReady(const std::string& placementId) {
    notify([placementId](OrbisAdsListener& listener) { listener.OnOrbisAdsReady(placementId); });
}

void SandboxOrbisAds::finish(const std::string& placementId, AdEnding ending) {
    notify([placementId, result = showResult(ending)](OrbisAdsListener& listener) {
        listener.OnOrbisAdsDidFinish(placementId, result);
    });
}

void SandboxOrbisAds::notify(std::function<void(OrbisAdsListener&)> notification) {
    notifier_.post([this, notification = std::move(notification)] {
        // The listener is looked up at delivery, so one cleared after the event was posted hears
        // nothing.
        if (listener_ != nullptr) {
            notification(*listener_);
        }
    });
}

}  // namespace cs
