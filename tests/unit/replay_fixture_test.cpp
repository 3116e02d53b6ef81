// A replay recorded by the optimised build (scripts/record-replay-fixture), played again by
// this build: CI runs the tests in the debug, sanitizer and optimised builds, so all three must
// end the one recording exactly as the optimised build did, the car where it was then.
#include <gtest/gtest.h>

#include <string>

#include "support/ShellCommand.h"

namespace cs {
namespace {

constexpr const char* kFixture = "tests/replays/novice-gt4.replay";
constexpr const char* kReRecord = "scripts/record-replay-fixture";

TEST(ReplayFixtureTest, TheOptimisedBuildsRecordingEndsAsRecordedInThisBuild) {
    const std::string fixture = std::string(CARSTUNTS_SOURCE_DIR) + "/" + kFixture;
    const CommandResult run =
        runShellCommand(std::string(CARSTUNTS_EXE) + " replay --headless '" + fixture + "' 2>&1");
    if (run.exitCode == 2 && run.output.find("physics version") != std::string::npos) {
        FAIL() << "physics version changed: re-record " << kFixture << " with " << kReRecord
               << " and commit it\n"
               << run.output;
    }
    EXPECT_EQ(run.exitCode, 0)
        << run.output << "The replay recorded by the optimised build does not end as recorded in "
        << "this build. If the simulation changed on purpose, bump kPhysicsVersion in "
        << "src/engine/PhysicsVersion.h and re-record " << kFixture << " with " << kReRecord
        << "; if not, this build computes a run otherwise than the optimised build.";
}

}  // namespace
}  // namespace cs
