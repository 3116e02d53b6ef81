#pragma once

#include <cstddef>
#include <string>

#include "platform/GameConfig.h"

namespace cs {

// The longest secret file read: a secret is a line of text.
inline constexpr std::size_t kSecretFileLimit = 4096;

// The analytics secret from the configured environment variable, else from the configured file
// (first line, surrounding white space removed), which must be a regular file of at most
// kSecretFileLimit bytes. Empty, with one log line saying why, when neither has it. The secret
// itself is never logged.
std::string readAnalyticsSecret(const GameConfig& config, const LogFn& log);

}  // namespace cs
