/*
 * Plays the in-app review in two steps: a request yields a review info, and launching with it
 * completes the flow. The managers handed to the game share one State with SandboxInAppReview,
 * which owns it; they hold it weakly. When the player decides, a launch parks its completion in
 * that state until answerDialog releases it.
 */
#include "platform/sandbox/SandboxInAppReview.h"

#include <utility>

namespace cs {

namespace {

class SandboxReviewManager : public ReviewManager {
  public:
    // The weak pointer lets a manager outlive the service without keeping the state alive. Its
    // calls then return at once and done is not run.
    explicit SandboxReviewManager(std::weak_ptr<SandboxInAppReview::State> state)
        : state_(std::move(state)) {}

    void requestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) override {
        const auto state = state_.lock();
        if (!state) {
            return;
        }
        state->transcript.call("review.request");
        const bool fails = state->outcome == ReviewOutcome::RequestError;
        // An id of 0 marks a failed request, and launchReviewFlow refuses it. A successful request
        // takes the next number; a failed one uses none up.
        const ReviewInfo info{fails ? 0 : ++state->lastInfo};
        const ReviewError error = fails ? ReviewError::RequestFailed : ReviewError::None;
        if (done) {
            state->notifier.post([done = std::move(done), error, info] { done(error, info); });
        }
    }

    void launchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> done) override {
        const auto state = state_.lock();
        if (!state) {
            return;
        }
        // An info without an id is refused even when the player decides, so no dialog is raised
        // for it.
        ReviewError error = ReviewError::None;
        if (info.id == 0) {
            state->transcript.call("review.launch (no review info)");
            error = ReviewError::InvalidInfo;
        } else {
            state->transcript.call("review.launch");
            error = state->outcome == ReviewOutcome::LaunchError ? ReviewError::LaunchFailed
                                                                 : ReviewError::None;
            if (state->control.reviewByPlayer) {
                // A missing completion is replaced by one that does nothing, because answerDialog
                // takes an empty launched to mean that no review is waiting.
                state->launched =
                    done ? std::move(done) : std::function<void(ReviewError)>([](ReviewError) {});
                return;
            }
        }
        if (done) {
            state->notifier.post([done = std::move(done), error] { done(error); });
        }
    }

  private:
    std::weak_ptr<SandboxInAppReview::State> state_;
};

}  // namespace

SandboxInAppReview::SandboxInAppReview(Transcript& transcript, MainThreadQueue& queue,
                                       const SandboxControl& control)
    : state_(std::make_shared<State>(transcript, queue, control)) {}

// A new manager on each call, all working on the same state, so an info requested through one can
// be launched through another.
std::shared_ptr<ReviewManager> SandboxInAppReview::createManager() {
    return std::make_shared<SandboxReviewManager>(state_);
}

// The service never tells the game what the player chose: the flow completes either way.
void SandboxInAppReview::answerDialog(int stars) {
    if (!state_->launched) {
        return;
    }
    state_->transcript.log(stars > 0 ? "sandbox: review: rated " + std::to_string(stars) + " stars"
                                     : "sandbox: review: not now");
    // Clearing launched while taking the completion out means it is posted once; another press
    // finds nothing waiting and returns above.
    auto done = std::exchange(state_->launched, nullptr);
    state_->notifier.post([done = std::move(done)] { done(ReviewError::None); });
}

// Read at the time of a request or launch, so a change affects later calls and not completions
// already posted.
void SandboxInAppReview::setOutcome(ReviewOutcome outcome) {
    state_->outcome = outcome;
}

}  // namespace cs
