#pragma once

#include "engine/Component.h"

namespace cs {

// The in-app review prompt, on the race controller's object.
class Review : public Behaviour<Review> {
  public:
    using Behaviour::Behaviour;
    // Runs the platform's review flow once: request, then launch.
    void ShowInAppReview();
};

}  // namespace cs
