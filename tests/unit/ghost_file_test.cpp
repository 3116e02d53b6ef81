// The ghost file: a track written and read back is the same run to the file's precision, and
// bytes that are not a whole ghost of this game's physics and level are refused with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/replay/GhostFile.h"

namespace cs {
namespace {

// An arbitrary value; what matters is that the tracks and the mismatch test share it, so that
// adding 1 makes a different level.
constexpr std::uint64_t kLevelHash = 0x1234abcd5678ef90ull;

// A car going round a wide circle, climbing, turning about its up axis as it goes.
GhostTrack circleTrack(std::size_t poses) {
    // Each pose turns 0.02 radians on a radius of 300, about 6 units of travel. At 600 poses the
    // car has gone nearly twice round, so the yaw passes 360 degrees, and the height, rising 0.5 a
    // pose from -40, changes sign at pose 80.
    GhostTrack track;
    track.levelHash = kLevelHash;
    track.impossible = true;
    track.level = 12;
    track.car = 7;
    track.finishTime = 61.25f;
    track.firstTime = 0.05f;
    track.interval = 0.1f;
    // The negative entry between two ordinary times has to survive as it is, since the lists are
    // compared exactly.
    track.checkpointTimes = {12.5f, -1.0f, 40.75f};
    for (std::size_t i = 0; i < poses; ++i) {
        const float angle = 0.02f * static_cast<float>(i);
        track.poses.push_back({{300.0f * std::sin(angle), 0.5f * static_cast<float>(i) - 40.0f,
                                -2500.0f + 300.0f * std::cos(angle)},
                               Quat::euler(5.0f, angle * 57.29578f, 0.0f)});
    }
    return track;
}

// Zero for equal rotations. The absolute value is needed because a quaternion and its negation are
// the same rotation, and a decoder may return either. For unit quaternions this is 1 - cos(half
// the angle between them), so a limit of 1e-6 allows about 0.16 degrees.
float rotationError(Quat a, Quat b) {
    return 1.0f - std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
}

TEST(GhostFileTest, ATrackReadsBackToTheFilesPrecisionInAFewBytesAPose) {
    const GhostTrack track = circleTrack(600);
    const std::vector<std::uint8_t> bytes = encodeGhost(track);
    // Seven plain floats would take 28 bytes a pose, so the limit of 12, header included, fails if
    // poses are stored uncompressed.
    EXPECT_LT(bytes.size(), 12u * track.poses.size()) << "a minute of poses in a few kilobytes";
    std::string problem;
    const std::optional<GhostTrack> back = decodeGhost(bytes, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->levelHash, kLevelHash);
    EXPECT_EQ(back->physicsVersion, kPhysicsVersion);
    EXPECT_TRUE(back->impossible);
    EXPECT_EQ(back->level, 12);
    EXPECT_EQ(back->car, 7);
    // The times must come back bit for bit; only the poses below are allowed a rounding error.
    EXPECT_EQ(back->finishTime, track.finishTime);
    EXPECT_EQ(back->firstTime, track.firstTime);
    EXPECT_EQ(back->interval, track.interval);
    EXPECT_EQ(back->checkpointTimes, track.checkpointTimes);
    // An assertion that stops the test, because the loop indexes both lists by the same i.
    ASSERT_EQ(back->poses.size(), track.poses.size());
    for (std::size_t i = 0; i < track.poses.size(); ++i) {
        const Vec3 off = back->poses[i].position - track.poses[i].position;
        ASSERT_LE(off.length(), 0.01f) << "pose " << i;
        ASSERT_LE(rotationError(back->poses[i].rotation, track.poses[i].rotation), 1e-6f)
            << "pose " << i;
    }
}

TEST(GhostFileTest, BytesThatAreNoWholeGhostAreRefusedWithAReason) {
    const std::vector<std::uint8_t> whole = encodeGhost(circleTrack(50));
    std::vector<std::uint8_t> otherVersion = whole;
    // Byte 8 is the first after the eight-byte mark, and the refusal must quote the 9 put there.
    otherVersion[8] = 9;
    std::vector<std::uint8_t> flipped = whole;
    // One bit changes and the length stays right, so the checksum is what has to notice it.
    flipped[whole.size() / 2] ^= 0x10;
    // The problem is looked for as a part of the message, so the entry for cut poses need not know
    // the exact size.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* problem;
    } cases[] = {
        {"empty", {}, "not a carstunts ghost"},
        {"a replay", {'C', 'S', 'R', 'E', 'P', 'L', 'A', 'Y', 1, 0}, "not a carstunts ghost"},
        {"the header cut", {whole.begin(), whole.begin() + 20}, "truncated: 20 bytes"},
        {"the poses cut", {whole.begin(), whole.end() - 9}, "truncated: "},
        {"another format", otherVersion, "ghost format version 9"},
        {"a flipped bit", flipped, "damaged: its checksum"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(decodeGhost(c.bytes, problem)) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(GhostFileTest, RandomBytesAreRefusedNeverRead) {
    // A fixed seed makes all 2000 rounds the same on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::vector<std::uint8_t> whole = encodeGhost(circleTrack(30));
    for (int round = 0; round < 2000; ++round) {
        // The real mark is kept so that the decoder gets past its first check and has to deal with
        // the random rest, 0 to 299 bytes long.
        std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + 8);
        bytes.resize(8 + random() % 300);
        for (std::size_t i = 8; i < bytes.size(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(random());
        }
        std::string problem;
        EXPECT_FALSE(decodeGhost(bytes, problem));
        EXPECT_FALSE(problem.empty());
    }
}

TEST(GhostFileTest, AGhostOfAnotherLevelVersionOrPhysicsDoesNotFit) {
    GhostTrack track = circleTrack(3);
    // An empty answer means the ghost fits.
    EXPECT_EQ(ghostMismatch(track, kLevelHash), "");
    EXPECT_NE(ghostMismatch(track, kLevelHash + 1).find("another version of its level"),
              std::string::npos);
    // The level hash matches again here, so the physics version alone must cause the refusal.
    track.physicsVersion = kPhysicsVersion + 1;
    EXPECT_EQ(ghostMismatch(track, kLevelHash),
              "recorded with physics version " + std::to_string(kPhysicsVersion + 1) +
                  ", this game's is " + std::to_string(kPhysicsVersion));
}

TEST(GhostFileTest, APoseBetweenKeptOnesLiesBetweenThem) {
    // Four poses at 1.0, 1.5, 2.0 and 2.5 seconds, with x at 0, 10, 20, 30 and yaw at 0, 30, 60,
    // 90 degrees. Time 1.75 is halfway between the second and third, hence x 15 and yaw 45.
    GhostTrack track;
    track.firstTime = 1.0f;
    track.interval = 0.5f;
    for (int i = 0; i < 4; ++i) {
        track.poses.push_back(
            {{10.0f * static_cast<float>(i), 0, 0}, Quat::euler(0, 30.0f * i, 0)});
    }
    EXPECT_EQ(ghostPoseAt(track, 0.0f).position.x, 0.0f) << "before the first: the first";
    EXPECT_EQ(ghostPoseAt(track, 9.0f).position.x, 30.0f) << "after the last: the last";
    EXPECT_NEAR(ghostPoseAt(track, 1.75f).position.x, 15.0f, 1e-4f) << "a straight line";
    EXPECT_LT(rotationError(ghostPoseAt(track, 1.75f).rotation, Quat::euler(0, 45.0f, 0)), 1e-5f);
    EXPECT_NEAR(track.lastTime(), 2.5f, 1e-6f);
}

}  // namespace
}  // namespace cs
