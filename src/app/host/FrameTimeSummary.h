#pragma once

#include <string>
#include <vector>

namespace cs {

// Frame times of a timed run, in milliseconds.
struct FrameTimeSummary {
    std::size_t frames = 0;
    double mean = 0;
    double median = 0;
    double p95 = 0;  // 95 frames in 100 took no longer (nearest rank)
    double worst = 0;
};

FrameTimeSummary summarizeFrameTimes(std::vector<double> milliseconds);

// "600 frames: mean 8.12 ms, median 7.90 ms, p95 10.40 ms, worst 14.02 ms".
std::string describe(const FrameTimeSummary& summary);

}  // namespace cs
