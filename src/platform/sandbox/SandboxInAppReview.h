#pragma once

#include <cstdint>
#include <memory>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/InAppReview.h"
#include "platform/sandbox/SandboxNotifier.h"

namespace cs {

enum class ReviewOutcome { Ok, RequestError, LaunchError };

// The in-app review service for headless runs. Each request and launch completes on the next
// delivery as the script's outcome says (default: both succeed). Managers the game keeps after
// the sandbox is gone do nothing.
class SandboxInAppReview : public InAppReview {
  public:
    SandboxInAppReview(Transcript& transcript, MainThreadQueue& queue);

    std::shared_ptr<ReviewManager> createManager() override;

    // Script: the outcome of the flows requested or launched from now on.
    void setOutcome(ReviewOutcome outcome);

    struct State {
        State(Transcript& t, MainThreadQueue& queue) : transcript(t), notifier(queue) {}
        Transcript& transcript;
        SandboxNotifier notifier;
        ReviewOutcome outcome = ReviewOutcome::Ok;
        std::uint64_t lastInfo = 0;
    };

  private:
    std::shared_ptr<State> state_;
};

}  // namespace cs
