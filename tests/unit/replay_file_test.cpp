// The replay file: what goes in comes out, the controls compressed, and any file that is not a
// whole, undamaged replay of this format and physics refused with its reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/replay/ControlCoding.h"
#include "engine/replay/Crc32.h"
#include "engine/replay/ReplayFile.h"

namespace cs {
namespace {

// A seeded generator for jittery controls, the same on every machine.
class Noise {
  public:
    // Gives a whole number from -spread to spread, both ends included: the remainder by 2 * spread
    // + 1 is never negative and is then shifted down. With a spread of 4 the remainder by 9 is 0
    // to 8, so the result is -4 to 4. The spread must not be negative.
    int next(int spread) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<int>(state_ % static_cast<std::uint64_t>(2 * spread + 1)) - spread;
    }

  private:
    // Must not be zero: shifts and exclusive ors of zero give zero again, so the generator would
    // return the same number for good.
    std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

int clampTo(int value, int lowest, int highest) {
    return value < lowest ? lowest : value > highest ? highest : value;
}

// A key driver's minute: throttle held, the steering keys tapped, a nitro and a reset.
std::vector<ControlSteps> keyTaps(int frames) {
    std::vector<ControlSteps> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        ControlSteps& f = out[static_cast<std::size_t>(i)];
        // In each 300 frames the throttle is held for frames 0 to 279 and the brake for 285 to
        // 299, with neither pressed for the five between.
        f.throttle = i % 300 < 280 ? kControlSteps : 0;
        f.brake = i % 300 >= 285 ? kControlSteps : 0;
        // Left wins where both taps fall together: frame 0 meets both conditions and steers left,
        // while frame 53, which is 16 into its 37, steers right.
        f.steer = i % 37 < 6 ? -kControlSteps : i % 53 < 4 ? kControlSteps : 0;
        f.nitro = i % 600 > 500;
        f.reset = i == frames / 2;
    }
    return out;
}

// A stick moved a little every frame on throttle and steer, with a cheap pad's jitter.
std::vector<ControlSteps> jitteryStick(int frames) {
    Noise noise;
    std::vector<ControlSteps> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        ControlSteps& f = out[static_cast<std::size_t>(i)];
        // Climbs one step every two frames from -80 to 79, then falls back to -80 after 320
        // frames. With a jitter of up to 4 it stays within -84 to 83.
        const int sweep = (i / 2) % 160 - 80;
        f.steer = clampTo(sweep + noise.next(4), -kControlSteps, kControlSteps);
        f.throttle = clampTo(80 + noise.next(4), 0, kControlSteps);
    }
    return out;
}

// Every channel from one end of its range to the other, every frame.
std::vector<ControlSteps> extremes(int frames) {
    std::vector<ControlSteps> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const bool odd = i % 2 == 1;
        out[static_cast<std::size_t>(i)] = {odd ? kControlSteps : 0, odd ? 0 : kControlSteps,
                                            odd ? kControlSteps : -kControlSteps, odd, !odd};
    }
    return out;
}

// Takes values that would show a loss on the way: a negative tuning value, and a seed and a result
// number that need more than 32 bits. The physics version stays as Replay sets it; a test that
// wants another changes it afterwards.
Replay sampleReplay(std::vector<ControlSteps> frames) {
    Replay replay;
    replay.impossible = true;
    replay.level = 7;
    replay.car = 4;
    replay.tuning = {140, 3, 21000, -33};
    replay.seed = 0xFEDCBA9876543210ull;
    replay.result = {true, 61.25f, 2, 3, 0x0123456789ABCDEFull};
    replay.frames = std::move(frames);
    return replay;
}

void expectSameReplay(const Replay& a, const Replay& b) {
    EXPECT_EQ(a.physicsVersion, b.physicsVersion);
    EXPECT_EQ(a.impossible, b.impossible);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.car, b.car);
    EXPECT_EQ(a.tuning, b.tuning);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.frames, b.frames);
}

constexpr int kMinute = 60 * 60;

TEST(ReplayFileTest, EveryKindOfRunComesBackAsRecorded) {
    struct Case {
        const char* name;
        std::vector<ControlSteps> frames;
    };
    // The hour is 216000 frames without a change, and the empty list checks that a replay without
    // frames is still a valid one.
    const Case cases[] = {
        {"no frames", {}},
        {"one frame", {{kControlSteps, 0, -kControlSteps, true, true}}},
        {"nothing pressed for an hour", std::vector<ControlSteps>(60 * kMinute)},
        {"key taps", keyTaps(kMinute)},
        {"a jittery stick", jitteryStick(kMinute)},
        {"every channel end to end", extremes(1000)},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<Replay> back =
            decodeReplay(encodeReplay(sampleReplay(c.frames)), problem);
        ASSERT_TRUE(back) << c.name << ": " << problem;
        expectSameReplay(*back, sampleReplay(c.frames));
    }
}

TEST(ReplayFileTest, AMinuteOfKeysOrOfAJitteryStickTakesAFewKilobytes) {
    // Over 3600 frames, 2000 bytes leave less than 4.5 bits a frame for the keys, and 8192 bytes
    // about 18 bits for the stick. The empty replay bounds what the file costs besides its
    // controls.
    EXPECT_LE(encodeReplay(sampleReplay(keyTaps(kMinute))).size(), 2000u);
    EXPECT_LE(encodeReplay(sampleReplay(jitteryStick(kMinute))).size(), 8192u);
    EXPECT_LE(encodeReplay(sampleReplay({})).size(), 80u);
}

TEST(ReplayFileTest, ControlsDecodeOnlyToTheFrameCountTheyWereCodedFor) {
    const std::vector<ControlSteps> frames = keyTaps(500);
    const std::vector<std::uint8_t> bytes = encodeControls(frames);
    std::vector<ControlSteps> back;
    EXPECT_TRUE(decodeControls(bytes, frames.size(), back));
    EXPECT_EQ(back, frames);
    // The caller's count must match exactly: none, one too few, one too many and far too many are
    // each refused.
    for (const std::size_t count : {0ul, 1ul, 499ul, 501ul, 100000ul}) {
        EXPECT_FALSE(decodeControls(bytes, count, back)) << count;
    }
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(decodeControls(longer, frames.size(), back)) << "a byte left over";
}

// The bytes with their checksum made anew, as if they had been written so.
std::vector<std::uint8_t> resealed(std::vector<std::uint8_t> bytes) {
    // The sum covers everything but the last four bytes, where it is kept itself. The input must
    // hold at least those four, or the unsigned subtraction wraps round.
    const std::uint32_t sum = crc32(std::span(bytes).first(bytes.size() - 4));
    for (int i = 0; i < 4; ++i) {
        // Least significant byte first: a sum of 0x11223344 is stored as 44 33 22 11.
        bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(sum >> (8 * i));
    }
    return bytes;
}

// The problem decodeReplay gives `bytes`; empty when it takes them.
std::string problemOf(const std::vector<std::uint8_t>& bytes) {
    std::string problem;
    return decodeReplay(bytes, problem) ? std::string() : problem;
}

TEST(ReplayFileTest, EveryCutOfAReplayIsRefusedAsTruncated) {
    const std::vector<std::uint8_t> whole = encodeReplay(sampleReplay(keyTaps(2000)));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        const std::string problem = problemOf(cut);
        EXPECT_EQ(problem.rfind("truncated", 0), 0u) << size << " bytes: " << problem;
    }
}

TEST(ReplayFileTest, AnyFlippedBitIsRefused) {
    const std::vector<std::uint8_t> whole = encodeReplay(sampleReplay(jitteryStick(600)));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<std::uint8_t> damaged = whole;
            damaged[at] = static_cast<std::uint8_t>(damaged[at] ^ (1u << bit));
            // The reason is left open because it depends on where the flip lands, for instance in
            // the magic, the version or the stored checksum.
            EXPECT_FALSE(problemOf(damaged).empty()) << "byte " << at << " bit " << bit;
        }
    }
}

TEST(ReplayFileTest, RefusesWhatIsNoReplayOfThisFormatAndPhysicsSayingWhy) {
    const std::vector<std::uint8_t> good = encodeReplay(sampleReplay(keyTaps(300)));
    Replay otherPhysics = sampleReplay(keyTaps(300));
    otherPhysics.physicsVersion = kPhysicsVersion + 1;
    std::vector<std::uint8_t> otherFormat = good;
    // Not sealed anew, yet the case below expects the version to be named, so the decoder must
    // look at the version before the checksum.
    otherFormat[8] = 3;  // the version, after the magic
    std::vector<std::uint8_t> checksum = good;
    checksum[40] ^= 0x10;
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    Noise noise;
    std::vector<std::uint8_t> random(1000);
    for (std::uint8_t& byte : random) {
        byte = static_cast<std::uint8_t>(noise.next(127) + 128);
    }
    std::vector<std::uint8_t> badSet = good;
    // Goes through resealed() below, because otherwise the checksum would refuse the bytes before
    // the level set is looked at.
    badSet[18] = 2;  // the level set: neither gt nor imp
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string problem;
    };
    // Each problem is only the start of the message expected. The text file is six bytes, shorter
    // than the magic, and must still be told from a real replay cut to six bytes, which is refused
    // as truncated.
    const Case cases[] = {
        {"empty", {}, "truncated: 0 bytes"},
        {"random bytes", random, "not a carstunts replay"},
        {"a text file", {'h', 'e', 'l', 'l', 'o', '\n'}, "not a carstunts replay"},
        {"another format", otherFormat,
         "replay format version 3, this game reads versions 1 and 2"},
        {"another physics", encodeReplay(otherPhysics),
         "recorded with physics version " + std::to_string(kPhysicsVersion + 1) +
             ", this game's is " + std::to_string(kPhysicsVersion)},
        {"a changed byte", checksum, "damaged: its checksum does not match"},
        {"a byte after the end", trailing, "damaged: its length says"},
        {"a level set that does not exist", resealed(badSet), "its level set does not exist"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c.bytes).rfind(c.problem, 0), 0u)
            << c.name << ": " << problemOf(c.bytes);
    }
}

TEST(ReplayFileTest, ControlsAreStepsOfOneHundredAndTwentyEighth) {
    struct Case {
        DriveControls given;
        ControlSteps steps;
    };
    // Steps are the nearest whole number of 128ths: 0.3 is 38.4 steps and becomes 38, and -0.004
    // is -0.512 and becomes -1, where cutting off the fraction would give 0.
    const Case cases[] = {
        {{0, 0, 0, false, false}, {0, 0, 0, false, false}},
        {{1, 1, -1, true, true}, {128, 128, -128, true, true}},
        {{0.5f, 0.25f, 0.75f, false, true}, {64, 32, 96, false, true}},
        {{0.3f, 0.001f, -0.004f, true, false}, {38, 0, -1, true, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toSteps(c.given), c.steps);
        // A step count survives the trip through float unchanged, since a whole number of 128ths
        // this small is held exactly.
        EXPECT_EQ(toSteps(fromSteps(c.steps)), c.steps);
    }
    EXPECT_FLOAT_EQ(fromSteps({38, 0, -1, false, false}).throttle, 0.296875f);
}

}  // namespace
}  // namespace cs
