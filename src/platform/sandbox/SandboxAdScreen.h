#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Transcript.h"

namespace cs {

enum class AdEnding { Watched, Skipped, Failed };

std::string_view adEndingName(AdEnding ending);

// The full-screen advert on screen, whichever network showed it. It stays up until the script
// ends it with `ads finish`, or the player with its card (SandboxAdCards); the network that
// showed it decides what that ending notifies.
class SandboxAdScreen {
  public:
    using Finish = std::function<void(AdEnding)>;

    explicit SandboxAdScreen(Transcript& transcript) : transcript_(transcript) {}

    // An advert shown over another one replaces it; the covered one ends without notifying.
    void show(std::string advert, Finish finish);
    // Records `ads.finish ENDING`, or `ads.finish (no advert on screen)` and does nothing.
    void finish(AdEnding ending);

    bool hasAdvert() const { return static_cast<bool>(finish_); }
    // Counts the adverts shown: tells one advert from the next of the same name.
    std::uint64_t shows() const { return shows_; }
    // "admob interstitial", "orbis rewardedVideo", "startapp offerwall"; empty when none.
    const std::string& advert() const { return advert_; }

  private:
    Transcript& transcript_;
    std::string advert_;
    Finish finish_;
    std::uint64_t shows_ = 0;
};

}  // namespace cs
