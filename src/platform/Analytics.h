#pragma once

#include <string>

namespace cs {

struct AnalyticsSettings {
    std::string gameKey;
    std::string secretKey;  // never logged or written anywhere
};

// The GameAnalytics usage-analytics service.
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void initialize(const AnalyticsSettings& settings) = 0;
    virtual void designEvent(const std::string& eventId, double value) = 0;
};

}  // namespace cs
