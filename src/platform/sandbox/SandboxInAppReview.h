#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/InAppReview.h"
#include "platform/sandbox/SandboxControl.h"
#include "platform/sandbox/SandboxNotifier.h"

namespace cs {

enum class ReviewOutcome { Ok, RequestError, LaunchError };

// The in-app review service for headless runs. Each request and launch completes on the next
// delivery as the script's outcome says (default: both succeed). Once the player decides, a
// launched flow is the review dialog on screen, and completes when the player leaves it.
// Managers the game keeps after the sandbox is gone do nothing.
class SandboxInAppReview : public InAppReview {
  public:
    SandboxInAppReview(Transcript& transcript, MainThreadQueue& queue,
                       const SandboxControl& control);

    std::shared_ptr<ReviewManager> createManager() override;

    // Script: the outcome of the flows requested or launched from now on.
    void setOutcome(ReviewOutcome outcome);

    // The review dialog: up while a launched flow waits for the player.
    bool dialogShown() const { return static_cast<bool>(state_->launched); }
    // The player rated (with this many stars) or left it.
    void answerDialog(int stars);

    struct State {
        State(Transcript& t, MainThreadQueue& queue, const SandboxControl& c)
            : transcript(t), notifier(queue), control(c) {}
        Transcript& transcript;
        SandboxNotifier notifier;
        const SandboxControl& control;
        std::function<void(ReviewError)> launched;
        ReviewOutcome outcome = ReviewOutcome::Ok;
        std::uint64_t lastInfo = 0;
    };

  private:
    std::shared_ptr<State> state_;
};

}  // namespace cs
