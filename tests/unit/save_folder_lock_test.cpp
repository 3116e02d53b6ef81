/*
 * Checks taking the lock on a save folder from within one process: who gets it, what a second
 * taker learns, and what happens when the folder cannot exist.
 */
#include "engine/SaveFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "support/TempFolder.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

TEST(SaveFolderLock, IsHeldByOneTakerAtATimeWhoIsNamedToTheOthers) {
    const test::TempFolder folder;
    const fs::path save = folder.path() / "save";
    // Kept in an optional so that reset() below can end the lock's life in mid-test.
    std::optional<SaveFolderLock> first = SaveFolderLock::take(save);
    ASSERT_EQ(first->state(), SaveFolderLock::State::Held);
    EXPECT_TRUE(fs::exists(save / kSaveLockFileName)) << "the folder and its lock file are made";

    const SaveFolderLock second = SaveFolderLock::take(save);
    EXPECT_EQ(second.state(), SaveFolderLock::State::InUse);
    EXPECT_EQ(second.holder(), ::getpid());

    first.reset();
    EXPECT_EQ(SaveFolderLock::take(save).state(), SaveFolderLock::State::Held)
        << "given back when its holder goes";
}

TEST(SaveFolderLock, AFolderThatCannotBeMadeHasNothingToGuard) {
    const test::TempFolder folder;
    std::ofstream(folder.path() / "blocker") << "a file where the save folder should be";

    // A regular file stands where a parent directory is needed, so creating the folder fails.
    const SaveFolderLock lock = SaveFolderLock::take(folder.path() / "blocker" / "save");

    EXPECT_EQ(lock.state(), SaveFolderLock::State::Unlockable);
}

}  // namespace
}  // namespace cs
