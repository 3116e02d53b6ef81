/*
 * Boils a run's frame times down to a few figures and prints them as one line. The times are
 * sorted once, after which the median, the 95th percentile and the worst are read by position.
 */
#include "app/host/FrameTimeSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace cs {

namespace {

// The smallest time that `percent` of the frames did not exceed.
double nearestRank(const std::vector<double>& sorted, double percent) {
    // For 600 frames and 95 percent the rank is 570, read at index 569; for 10 frames 9.5 rounds
    // up to 10, the slowest one. The list must be sorted and not empty.
    const auto rank =
        static_cast<std::size_t>(std::ceil(percent * static_cast<double>(sorted.size()) / 100.0));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameTimeSummary summarizeFrameTimes(std::vector<double> milliseconds) {
    FrameTimeSummary summary;
    summary.frames = milliseconds.size();
    // With no frames the figures stay zero; going on would divide by zero and read from an empty
    // list.
    if (milliseconds.empty()) {
        return summary;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t n = milliseconds.size();
    summary.mean =
        std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / static_cast<double>(n);
    // An odd count has one middle value; with 4 frames the values at indices 1 and 2 are averaged.
    summary.median =
        n % 2 == 1 ? milliseconds[n / 2] : (milliseconds[n / 2 - 1] + milliseconds[n / 2]) / 2.0;
    summary.p95 = nearestRank(milliseconds, 95.0);
    summary.worst = milliseconds.back();
    return summary;
}

std::string describe(const FrameTimeSummary& summary) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "%zu frames: mean %.2f ms, median %.2f ms, p95 %.2f ms, worst %.2f ms",
                  summary.frames, summary.mean, summary.median, summary.p95, summary.worst);
    return text;
}

}  // namespace cs
