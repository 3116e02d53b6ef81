#include "platform/sandbox/SandboxInAppReview.h"

#include <utility>

namespace cs {

namespace {

class SandboxReviewManager : public ReviewManager {
  public:
    explicit SandboxReviewManager(std::weak_ptr<SandboxInAppReview::State> state)
        : state_(std::move(state)) {}

    void requestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) override {
        const auto state = state_.lock();
        if (!state) {
            return;
        }
        state->transcript.call("review.request");
        const bool fails = state->outcome == ReviewOutcome::RequestError;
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
        ReviewError error = ReviewError::None;
        if (info.id == 0) {
            state->transcript.call("review.launch (no review info)");
            error = ReviewError::InvalidInfo;
        } else {
            state->transcript.call("review.launch");
            error = state->outcome == ReviewOutcome::LaunchError ? ReviewError::LaunchFailed
                                                                 : ReviewError::None;
        }
        if (done) {
            state->notifier.post([done = std::move(done), error] { done(error); });
        }
    }

  private:
    std::weak_ptr<SandboxInAppReview::State> state_;
};

}  // namespace

SandboxInAppReview::SandboxInAppReview(Transcript& transcript, MainThreadQueue& queue)
    : state_(std::make_shared<State>(transcript, queue)) {}

std::shared_ptr<ReviewManager> SandboxInAppReview::createManager() {
    return std::make_shared<SandboxReviewManager>(state_);
}

void SandboxInAppReview::setOutcome(ReviewOutcome outcome) {
    state_->outcome = outcome;
}

}  // namespace cs
