// A replay of a driver between the steps (the autopilot, a stick): the car's exact inputs come
// back to the bit and take the place of the steps' throttle, brake and steer; a replay of steps
// only is still written in the first version.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/replay/ExactInputCoding.h"
#include "engine/replay/ReplayFile.h"

namespace cs {
namespace {

constexpr std::size_t kVersionAt = 8;  // after the magic

// A driver that eases in and out of the pedals and the wheel, off the steps, with held stretches.
std::vector<ExactInputs> smoothDriver(int frames) {
    std::vector<ExactInputs> out;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / 60.0f;
        const bool held = (i / 90) % 3 == 2;
        out.push_back({held ? 1.0f : std::sin(t) * 0.937f, held ? -0.25f : std::cos(t * 1.7f) / 3});
    }
    return out;
}

Replay exactReplay(std::vector<ExactInputs> exact) {
    Replay replay;
    replay.level = 3;
    replay.result = {true, 33.5f, 3, 0, 42};
    for (const ExactInputs& inputs : exact) {
        DriveControls controls;
        controls.throttle = std::max(inputs.throttle, 0.0f);
        controls.brake = std::max(-inputs.throttle, 0.0f);
        controls.steer = inputs.steer;
        replay.frames.push_back(toSteps(controls));
    }
    replay.exact = std::move(exact);
    return replay;
}

std::string problemOf(const std::vector<std::uint8_t>& bytes) {
    std::string problem;
    return decodeReplay(bytes, problem) ? std::string() : problem;
}

TEST(ReplayExactInputsTest, ComeBackToTheBitAndDriveTheCarAsRecorded) {
    const Replay replay = exactReplay(smoothDriver(3600));
    const std::vector<std::uint8_t> bytes = encodeReplay(replay);
    EXPECT_EQ(bytes[kVersionAt], kReplayFormatVersion);
    std::string problem;
    const std::optional<Replay> back = decodeReplay(bytes, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->frames, replay.frames);
    ASSERT_EQ(back->exact, replay.exact);
    for (std::size_t frame = 0; frame < replay.exact.size(); ++frame) {
        const DriveControls controls = replayControls(*back, frame);
        ASSERT_EQ(controls.throttle - controls.brake, replay.exact[frame].throttle) << frame;
        ASSERT_EQ(controls.steer, replay.exact[frame].steer) << frame;
    }
    // At most 33 bits a channel a frame, and much less for the stretches held.
    EXPECT_LE(bytes.size(), 28000u) << "a minute of a smooth driver";
}

TEST(ReplayExactInputsTest, AReplayOfStepsOnlyStaysInTheFirstVersion) {
    Replay replay = exactReplay({});
    replay.frames.assign(100, ControlSteps{kControlSteps, 0, -64, true, false});
    const std::vector<std::uint8_t> bytes = encodeReplay(replay);
    EXPECT_EQ(bytes[kVersionAt], kStepsReplayFormatVersion);
    std::string problem;
    const std::optional<Replay> back = decodeReplay(bytes, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_TRUE(back->exact.empty());
    EXPECT_EQ(replayControls(*back, 0).steer, -0.5f);
}

TEST(ReplayExactInputsTest, AreDroppedOnlyWhenTheStepsHoldThemAll) {
    Replay keys = exactReplay({{1.0f, 0}, {-1.0f, 1.0f}, {0.5f, -0.25f}, {0, 0}});
    dropExactInputsOnSteps(keys);
    EXPECT_TRUE(keys.exact.empty());
    Replay stick = exactReplay({{1.0f, 0}, {0.5f, 0.3f}, {0, 0}});
    dropExactInputsOnSteps(stick);
    EXPECT_EQ(stick.exact.size(), 3u);
}

TEST(ReplayExactInputsTest, DamagedOrCutReplaysAreRefused) {
    const std::vector<std::uint8_t> whole = encodeReplay(exactReplay(smoothDriver(400)));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        EXPECT_EQ(problemOf(cut).rfind("truncated", 0), 0u) << size << " bytes";
    }
    for (std::size_t at = 0; at < whole.size(); at += 7) {
        std::vector<std::uint8_t> damaged = whole;
        damaged[at] ^= 0x04;
        EXPECT_FALSE(problemOf(damaged).empty()) << "byte " << at;
    }
    // Sealed as the game would write them, but holding what no car reads.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float wrong : {1.5f, -2.0f, nan}) {
        EXPECT_EQ(problemOf(encodeReplay(exactReplay({{0.5f, 0}, {wrong, 0.25f}})))
                      .rfind("damaged: its controls", 0),
                  0u)
            << wrong;
    }
}

TEST(ReplayExactInputsTest, DecodeOnlyToTheFrameCountTheyWereCodedFor) {
    const std::vector<ExactInputs> frames = smoothDriver(300);
    const std::vector<std::uint8_t> bytes = encodeExactInputs(frames);
    std::vector<ExactInputs> back;
    EXPECT_TRUE(decodeExactInputs(bytes, frames.size(), back));
    EXPECT_EQ(back, frames);
    for (const std::size_t count : {0ul, 299ul, 301ul}) {
        EXPECT_FALSE(decodeExactInputs(bytes, count, back)) << count;
    }
}

}  // namespace
}  // namespace cs
