#pragma once

#include "engine/Transcript.h"
#include "platform/Analytics.h"

namespace cs {

// GameAnalytics for headless runs: records what the game sends. The settings' secret key is
// never looked at.
class SandboxAnalytics : public Analytics {
  public:
    explicit SandboxAnalytics(Transcript& transcript) : transcript_(transcript) {}

    void initialize(const AnalyticsSettings& settings) override;
    void designEvent(const std::string& eventId, double value) override;

    bool initialized() const { return initialized_; }

  private:
    Transcript& transcript_;
    bool initialized_ = false;
};

}  // namespace cs
