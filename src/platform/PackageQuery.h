#pragma once

#include <string>

namespace cs {

enum class LaunchIntentStatus { Found, NotFound, Error };

struct LaunchIntentResult {
    LaunchIntentStatus status = LaunchIntentStatus::NotFound;
    std::string error;  // the raised error's message, for LaunchIntentStatus::Error
};

// The Android package manager of the app's current activity.
class PackageQuery {
  public:
    virtual ~PackageQuery() = default;
    // Whether the package has a launch intent, i.e. is installed and can be started.
    virtual LaunchIntentResult launchIntent(const std::string& packageId) = 0;
};

}  // namespace cs
