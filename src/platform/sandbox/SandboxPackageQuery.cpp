/*
 * Answers package queries from one configured package id and a scripted state. Each query is
 * recorded, and only the configured id reaches the state.
 */
#include "platform/sandbox/SandboxPackageQuery.h"

namespace cs {

SandboxPackageQuery::SandboxPackageQuery(Transcript& transcript, const GameConfig& config)
    : transcript_(transcript), gamesAppPackage_(config.gamesAppPackage) {
    if (gamesAppPackage_.empty()) {
        transcript_.log("sandbox: package: no games app package configured; it is never found");
    }
}

LaunchIntentResult SandboxPackageQuery::launchIntent(const std::string& packageId) {
    transcript_.call("package.query " + packageId);
    // The empty check matters when no package is configured: an empty id would otherwise equal
    // gamesAppPackage_ and be reported as found.
    if (packageId.empty() || packageId != gamesAppPackage_) {
        return {LaunchIntentStatus::NotFound, ""};
    }
    switch (gamesApp_) {
        case GamesAppState::Installed:
            return {LaunchIntentStatus::Found, ""};
        case GamesAppState::NotInstalled:
            return {LaunchIntentStatus::NotFound, ""};
        case GamesAppState::QueryFails:
            // Leaves the switch for the error result below.
            break;
    }
    return {LaunchIntentStatus::Error, "SecurityException: package query refused (sandbox)"};
}

}  // namespace cs
