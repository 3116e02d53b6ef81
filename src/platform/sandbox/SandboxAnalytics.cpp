/*
 * Records analytics calls in the transcript; an event is written whether or not initialize came
 * before it.
 */
#include "platform/sandbox/SandboxAnalytics.h"

#include "platform/sandbox/SandboxText.h"

namespace cs {

void SandboxAnalytics::initialize(const AnalyticsSettings& /*settings*/) {
    transcript_.call("analytics.initialize");
    initialized_ = true;
}

void SandboxAnalytics::designEvent(const std::string& eventId, double value) {
    transcript_.call("analytics.design " + eventId + " " + formatNumber(value));
}

}  // namespace cs
