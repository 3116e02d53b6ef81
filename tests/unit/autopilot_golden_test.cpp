// The whole autopilot tour, run by the executable on a fresh save, reduced to one hash of its
// transcript. Whatever the game does differently on the tour changes the hash, and the debug,
// release and sanitizer builds must all give the pinned one.
//
// When the game's behaviour changes on purpose, pin the new hash: this test's failure prints it,
// and so does this command, one line, with no analytics secret as here (with one, the run logs
// one line fewer):
//
//   env -u CARSTUNTS_GAMEANALYTICS_SECRET HOME=/nonexistent build/dev/carstunts play
//     --headless --autopilot --save "$(mktemp -d)" --transcript-hash
//
// The tour shows adverts from the release date in config/game.json on, so the hash holds for
// clocks past that date.
//
// The hash is pinned together with the simulation's version, kPhysicsVersion: when the hash
// changes because the cars move otherwise (the physics, the handling, the levels' roads), bump
// kPhysicsVersion in src/engine/PhysicsVersion.h, pin both here and re-record the replay the
// tests play again with scripts/record-replay-fixture.

#include <gtest/gtest.h>
#include <string>

#include "engine/PhysicsVersion.h"
#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

constexpr const char* kTourTranscriptHash = "ce8bb5bcdec218a7";
constexpr std::uint32_t kHashPinnedAtPhysicsVersion = 4;
constexpr const char* kHashLine = "transcript hash ";

using TourRun = CommandResult;

TourRun runTour(const std::filesystem::path& folder) {
    const std::string command = "env -u CARSTUNTS_GAMEANALYTICS_SECRET HOME='" + folder.string() +
                                "' '" + CARSTUNTS_EXE +
                                "' play --headless --autopilot --transcript-hash --save '" +
                                (folder / "save").string() + "' 2>&1";
    return runShellCommand(command);
}

TEST(AutopilotGoldenTest, TheToursTranscriptHashesToThePinnedValue) {
    const test::TempFolder folder("carstunts-golden");
    ASSERT_FALSE(folder.path().empty());
    const TourRun run = runTour(folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::size_t at = run.output.rfind(kHashLine);
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string hash = run.output.substr(at + std::string(kHashLine).size(), 16);
    EXPECT_EQ(hash, kTourTranscriptHash)
        << "the tour's transcript hash is now " << hash << "; if the change is meant, pin it, "
        << "and if the cars move otherwise, bump kPhysicsVersion (src/engine/PhysicsVersion.h) "
        << "and re-record the tests' replay with scripts/record-replay-fixture";
}

TEST(AutopilotGoldenTest, TheHashWasPinnedAtThisPhysicsVersion) {
    EXPECT_EQ(kPhysicsVersion, kHashPinnedAtPhysicsVersion)
        << "kPhysicsVersion is now " << kPhysicsVersion << ": pin the tour's hash it gives, with "
        << "kHashPinnedAtPhysicsVersion, and re-record the tests' replay with "
        << "scripts/record-replay-fixture";
}

}  // namespace
}  // namespace cs
