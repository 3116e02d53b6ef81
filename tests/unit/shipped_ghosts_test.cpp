// The ghosts the game ships (data/ghosts): one a level, each driven on the level file as it is
// now and in this game's physics. A level or physics change makes them stale until they are made
// again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/host/DataFiles.h"
#include "app/host/LevelFiles.h"
#include "engine/replay/GhostFile.h"
#include "race/RecordBook.h"

namespace cs {
namespace {

constexpr const char* kRemake = "; run scripts/make-ghosts and commit data/ghosts";

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShippedGhostsTest, EveryLevelHasAGhostOfItsFileAsItIsNow) {
    std::string problem;
    const std::shared_ptr<const LevelLibrary> levels = loadShippedLevels(problem);
    ASSERT_NE(levels, nullptr) << problem;
    const std::optional<std::filesystem::path> folder = gameDataFolder("data/ghosts");
    ASSERT_TRUE(folder) << "no data/ghosts" << kRemake;
    for (const LevelSet set : {LevelSet::Gt, LevelSet::Impossible}) {
        for (int index = 0; index < kLevelCount; ++index) {
            const bool impossible = set == LevelSet::Impossible;
            const std::string name = recordName(impossible, index + 1) + ".ghost";
            const std::optional<GhostTrack> ghost = decodeGhost(bytesOf(*folder / name), problem);
            if (!ghost) {
                ADD_FAILURE() << "data/ghosts/" << name << ": " << problem << kRemake;
                continue;
            }
            const std::string stale = ghostMismatch(*ghost, levels->level(set, index).fileHash);
            EXPECT_EQ(stale, "") << "data/ghosts/" << name << " is stale: " << stale << kRemake;
            EXPECT_EQ(ghost->impossible, impossible) << name;
            EXPECT_EQ(ghost->level, index + 1) << name;
            EXPECT_EQ(ghost->car, 0) << name << ": the autopilot's run with stock car 0";
        }
    }
}

}  // namespace
}  // namespace cs
