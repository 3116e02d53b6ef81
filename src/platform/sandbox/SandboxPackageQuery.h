#pragma once

#include <string>

#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/PackageQuery.h"

namespace cs {

enum class GamesAppState { Installed, NotInstalled, QueryFails };

// The package manager for headless runs: only the Play Games app can be installed (by default
// it is); every other package is missing.
class SandboxPackageQuery : public PackageQuery {
  public:
    SandboxPackageQuery(Transcript& transcript, const GameConfig& config);

    LaunchIntentResult launchIntent(const std::string& packageId) override;

    // Script.
    void setGamesApp(GamesAppState state) { gamesApp_ = state; }

  private:
    Transcript& transcript_;
    std::string gamesAppPackage_;
    GamesAppState gamesApp_ = GamesAppState::Installed;
};

}  // namespace cs
