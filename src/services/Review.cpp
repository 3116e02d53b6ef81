/*
 * Runs the in-app review prompt as a coroutine and starts analytics for a scene. The platform
 * answers each review step through a callback that fills a shared PendingStep, and the coroutine
 * polls that step once a frame before moving on. An error in either step ends the routine quietly.
 */
#include "services/Review.h"

#include "engine/CallRecord.h"
#include "platform/AnalyticsSecret.h"
#include "platform/PlatformAccess.h"

namespace cs {

namespace {

// What one step of the review flow left behind once it completed.
struct PendingStep {
    bool done = false;
    ReviewError error = ReviewError::None;
    ReviewInfo info;
};

constexpr const char* kPlayerName = "Player";
constexpr double kPlayerAge = 0.0;

}  // namespace

void Review::ShowInAppReview() {
    recordCall(engine(), "Review.ShowInAppReview");
    StartCoroutine(reviewRoutine());
}

Routine Review::reviewRoutine() {
    PlatformServices* services = platformServices(engine());
    if (services == nullptr) {
        co_return;
    }
    // Each routine holds its own manager and steps, so two reviews run independently.
    std::shared_ptr<ReviewManager> manager = services->inAppReview.createManager();
    _reviewManager = manager;
    // Shared with the callback, so a late answer still writes to live memory if the coroutine has
    // gone.
    auto request = std::make_shared<PendingStep>();
    manager->requestReviewFlow([request](ReviewError error, ReviewInfo info) {
        *request = PendingStep{true, error, info};
    });
    // If the callback has already run, this does not wait at all.
    while (!request->done) {
        co_await NextFrame{};
    }
    if (request->error != ReviewError::None) {
        co_return;
    }
    auto launch = std::make_shared<PendingStep>();
    // Needs the info from the finished request, so the two steps cannot overlap.
    manager->launchReviewFlow(request->info, [launch](ReviewError error) {
        launch->done = true;
        launch->error = error;
    });
    while (!launch->done) {
        co_await NextFrame{};
    }
    if (launch->error != ReviewError::None) {
        co_return;
    }
    co_await NextFrame{};
}

void GameAnalyticsManager::Start() {
    PlatformServices* services = platformServices(engine());
    const GameConfig* config = gameConfig(engine());
    // Both are required: the keys come from the config and the calls go through the services.
    if (services == nullptr || config == nullptr) {
        return;
    }
    AnalyticsSettings settings;
    settings.gameKey = config->analyticsGameKey;
    settings.secretKey =
        readAnalyticsSecret(*config, [this](std::string line) { engine().log(std::move(line)); });
    // Initialised first, so the event below goes out with the keys set.
    services->analytics.initialize(settings);
    services->analytics.designEvent(kPlayerName, kPlayerAge);
}

}  // namespace cs
