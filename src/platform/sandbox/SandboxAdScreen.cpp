/*
 * Holds the one full-screen advert on screen and passes its ending to the callback given with it.
 * That callback also marks an advert as present, so show needs a non-empty one.
 */
#include "platform/sandbox/SandboxAdScreen.h"

#include <utility>

namespace cs {

std::string_view adEndingName(AdEnding ending) {
    switch (ending) {
        case AdEnding::Watched:
            return "watched";
        case AdEnding::Skipped:
            return "skipped";
        case AdEnding::Failed:
            return "failed";
    }
    return "?";
}

void SandboxAdScreen::show(std::string advert, Finish finish) {
    if (hasAdvert()) {
        transcript_.log("sandbox: " + advert + " replaces " + advert_ +
                        " on screen; that one ends unnoticed");
    }
    advert_ = std::move(advert);
    finish_ = std::move(finish);
    ++shows_;
}

void SandboxAdScreen::finish(AdEnding ending) {
    if (!hasAdvert()) {
        transcript_.call("ads.finish (no advert on screen)");
        return;
    }
    transcript_.call("ads.finish " + std::string(adEndingName(ending)));
    // The state is cleared before the callback runs, so a callback that shows another advert does
    // not have it wiped afterwards.
    Finish finish = std::exchange(finish_, nullptr);
    advert_.clear();
    finish(ending);
}

}  // namespace cs
