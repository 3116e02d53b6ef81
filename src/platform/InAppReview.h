#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace cs {

enum class ReviewError : int { None = 0, RequestFailed = 1, LaunchFailed = 2, InvalidInfo = 3 };

// What a successful review-flow request hands over for the launch.
struct ReviewInfo {
    std::uint64_t id = 0;  // 0: no information
};

// Completions run on the game thread. The service decides whether a dialog is actually shown.
class ReviewManager {
  public:
    virtual ~ReviewManager() = default;
    virtual void requestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info,
                                  std::function<void(ReviewError)> done) = 0;
};

// The Google Play in-app review service.
class InAppReview {
  public:
    virtual ~InAppReview() = default;
    virtual std::shared_ptr<ReviewManager> createManager() = 0;
};

}  // namespace cs
