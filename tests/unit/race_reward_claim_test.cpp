/*
 * Checks which rewards a race may still pay. Callers ask for a doubling or a revive, pending()
 * tells whether something waits for its video, and grant() hands out one waiting reward per call
 * and then forgets it. The finish and the crash act as gates: a doubling needs a finish that has
 * not been claimed, a revive needs a failing run.
 */
#include <gtest/gtest.h>

#include "race/RaceRewardClaim.h"

namespace cs {
namespace {

using Grant = RaceRewardClaim::Grant;

TEST(RaceRewardClaimTest, AFinishIsClaimedOnceAndNotBeforeIt) {
    RaceRewardClaim reward;
    EXPECT_FALSE(reward.claim(false)) << "no claim before the finish";
    EXPECT_TRUE(reward.claim(true));
    EXPECT_FALSE(reward.claim(true)) << "a second claim of the same finish";
}

TEST(RaceRewardClaimTest, TheDoublingWaitsForItsVideoUntilTheFinishIsClaimed) {
    RaceRewardClaim reward;
    reward.askDoubling(false);
    EXPECT_FALSE(reward.pending()) << "no doubling before the finish";
    EXPECT_EQ(reward.grant(), Grant::None);

    reward.askDoubling(true);
    EXPECT_TRUE(reward.pending());
    EXPECT_EQ(reward.grant(), Grant::Doubling);
    EXPECT_FALSE(reward.pending()) << "a video pays the doubling once";
    EXPECT_EQ(reward.grant(), Grant::None);
}

// Claiming closes the finish for doubling in both directions: a request made earlier is dropped,
// and one made later is ignored even though the race is finished.
TEST(RaceRewardClaimTest, AClaimDropsTheDoublingAskedForBeforeIt) {
    RaceRewardClaim reward;
    reward.askDoubling(true);
    ASSERT_TRUE(reward.claim(true));
    EXPECT_FALSE(reward.pending());
    EXPECT_EQ(reward.grant(), Grant::None);
    reward.askDoubling(true);
    EXPECT_FALSE(reward.pending()) << "a claimed finish is not doubled any more";
}

TEST(RaceRewardClaimTest, ARevivePaysOnlyWhileTheRunIsFailing) {
    RaceRewardClaim reward;
    EXPECT_FALSE(reward.askRevive()) << "nothing to revive before a crash";
    EXPECT_FALSE(reward.pending());

    reward.enterFailing();
    EXPECT_FALSE(reward.pending()) << "a crash alone asks for nothing";
    EXPECT_TRUE(reward.askRevive());
    EXPECT_TRUE(reward.pending());
    EXPECT_EQ(reward.grant(), Grant::Revive);
    EXPECT_FALSE(reward.pending());
    EXPECT_FALSE(reward.askRevive()) << "the revived run is no longer failing";
}

// The two requests are kept separately, so paying the doubling leaves the revive waiting for the
// next grant, although it was asked for first.
TEST(RaceRewardClaimTest, APendingDoublingIsPaidBeforeAPendingRevive) {
    RaceRewardClaim reward;
    reward.enterFailing();
    ASSERT_TRUE(reward.askRevive());
    reward.askDoubling(true);
    EXPECT_EQ(reward.grant(), Grant::Doubling);
    EXPECT_EQ(reward.grant(), Grant::Revive);
    EXPECT_EQ(reward.grant(), Grant::None);
}

}  // namespace
}  // namespace cs
