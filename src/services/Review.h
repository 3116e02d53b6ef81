#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/InAppReview.h"

namespace cs {

// The in-app review prompt, on the race controller's object.
class Review : public Behaviour<Review> {
  public:
    using Behaviour::Behaviour;

    // The platform's review manager of the latest request.
    std::shared_ptr<ReviewManager> _reviewManager;

    // Starts the review flow (request, then launch) and returns at once.
    void ShowInAppReview();

  private:
    Routine reviewRoutine();
};

// Starts the usage analytics when its scene starts and sends one design event.
class GameAnalyticsManager : public Behaviour<GameAnalyticsManager> {
  public:
    using Behaviour::Behaviour;
    void Start() override;
};

}  // namespace cs
