/*
 * Checks the statistics computed from a list of frame times, and the line of text that describes
 * them, including for an empty list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/host/FrameTimeSummary.h"

namespace cs {
namespace {

TEST(FrameTimeSummary, MedianAndP95FollowTheSortedTimesNotTheirOrder) {
    struct Case {
        std::vector<double> times;
        double mean, median, p95, worst;
    };
    std::vector<double> twentyFrames(19, 10.0);
    twentyFrames.push_back(50.0);  // one slow frame in twenty is the 5% above p95
    // An even count takes the mean of the middle two: 2 and 3 give 2.5. For p95, 95% of twenty is
    // the 19th sorted time, still 10, while the mean is 240 / 20 = 12.
    const std::vector<Case> cases{
        {{7.0}, 7.0, 7.0, 7.0, 7.0},
        {{9.0, 3.0, 6.0}, 6.0, 6.0, 9.0, 9.0},
        {{4.0, 1.0, 3.0, 2.0}, 2.5, 2.5, 4.0, 4.0},
        {twentyFrames, 12.0, 10.0, 10.0, 50.0},
    };
    for (const Case& c : cases) {
        const FrameTimeSummary summary = summarizeFrameTimes(c.times);
        EXPECT_EQ(summary.frames, c.times.size());
        EXPECT_DOUBLE_EQ(summary.mean, c.mean);
        EXPECT_DOUBLE_EQ(summary.median, c.median);
        EXPECT_DOUBLE_EQ(summary.p95, c.p95);
        EXPECT_DOUBLE_EQ(summary.worst, c.worst);
    }
}

TEST(FrameTimeSummary, NoFramesIsAllZeroAndStillDescribed) {
    const FrameTimeSummary summary = summarizeFrameTimes({});
    EXPECT_EQ(summary.frames, 0u);
    EXPECT_EQ(describe(summary),
              "0 frames: mean 0.00 ms, median 0.00 ms, p95 0.00 ms, worst 0.00 ms");
}

}  // namespace
}  // namespace cs
