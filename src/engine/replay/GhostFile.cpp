/*
 * Writes a ghost track to a byte array and reads it back, checking it on the way in. The layout is
 * a fixed header, the checkpoint times, the poses as variable-length differences, then a CRC of
 * everything before it. Decoding runs in stages that depend on each other: frameProblem settles
 * magic, size, version, length and checksum, readHeader may then read without bounds checks, and
 * the counts it returns steer the rest. writeHeader, readHeader and kHeaderSize describe one
 * layout and have to change together.
 */
#include "engine/replay/GhostFile.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/replay/Crc32.h"

namespace cs {

namespace {

constexpr std::string_view kMagic = "CSGHOST1";
// The sizes in file order, 46 bytes: magic, version, length, physics version, level hash, three
// bytes for set, level and car, three floats, checkpoint count, pose count.
constexpr std::size_t kHeaderSize = 8 + 2 + 4 + 4 + 8 + 3 + 4 * 3 + 1 + 4;
constexpr std::size_t kChecksumSize = 4;
constexpr float kPositionSteps = 100.0f;    // a centimetre
constexpr float kRotationSteps = 16384.0f;  // of a quaternion's unit
// No change from one pose to the next is larger: a hundred thousand kilometres.
constexpr std::int64_t kLargestChange = std::int64_t{1} << 40;

class GhostWriter {
  public:
    void put(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }
    void putFloat(float value) { put(std::bit_cast<std::uint32_t>(value), 4); }
    // Zigzag, then seven bits a byte, lowest first.
    void putSigned(std::int64_t value) {
        // Zigzag puts the sign in the lowest bit, so small changes either way stay short: -100
        // becomes 199, sent as 0xC7 0x01, while -64 to 63 fit in one byte.
        auto bits =
            (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
        while (bits >= 0x80) {
            out.push_back(static_cast<std::uint8_t>(bits | 0x80));
            bits >>= 7;
        }
        out.push_back(static_cast<std::uint8_t>(bits));
    }
    std::vector<std::uint8_t> out;
};

class GhostReader {
  public:
    GhostReader(std::span<const std::uint8_t> bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    bool has(std::size_t count) const { return at_ + count <= bytes_.size(); }
    // Does no bounds check: the caller must know from the file size or has() that the bytes are
    // there.
    std::uint64_t take(int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            value |= static_cast<std::uint64_t>(bytes_[at_++]) << (8 * i);
        }
        return value;
    }
    float takeFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(take(4))); }
    // False past the end or for a number longer than 64 bits.
    bool takeSigned(std::int64_t& value) {
        std::uint64_t bits = 0;
        // Ten bytes at most, the last at shift 63; if that one still asks for more, the loop ends
        // and the read fails.
        for (int shift = 0; shift < 64; shift += 7) {
            if (!has(1)) {
                return false;
            }
            const std::uint8_t byte = bytes_[at_++];
            bits |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) {
                // 199 halves to 99, and its low bit makes the mask -1, which turns 99 into -100.
                value = static_cast<std::int64_t>(bits >> 1) ^ -static_cast<std::int64_t>(bits & 1);
                return true;
            }
        }
        return false;
    }
    std::size_t at() const { return at_; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_;
};

using Steps = std::array<std::int64_t, 7>;

std::int64_t stepsOf(float value, float steps) {
    return static_cast<std::int64_t>(std::lround(value * steps));
}

// For the first pose `before` is all zero, so the sign stays +1. Without the flip, a w going from
// 1 to -1 for the same turn would be a change of -32768, three bytes instead of one.
Steps quantize(const GhostPose& pose, const Steps& before) {
    const Quat& q = pose.rotation;
    // q and -q turn alike: the one nearer the pose before changes least.
    const float sign = q.x * static_cast<float>(before[3]) + q.y * static_cast<float>(before[4]) +
                                   q.z * static_cast<float>(before[5]) +
                                   q.w * static_cast<float>(before[6]) <
                               0
                           ? -1.0f
                           : 1.0f;
    return {stepsOf(pose.position.x, kPositionSteps), stepsOf(pose.position.y, kPositionSteps),
            stepsOf(pose.position.z, kPositionSteps), stepsOf(sign * q.x, kRotationSteps),
            stepsOf(sign * q.y, kRotationSteps),      stepsOf(sign * q.z, kRotationSteps),
            stepsOf(sign * q.w, kRotationSteps)};
}

GhostPose poseOf(const Steps& steps) {
    const auto f = [&](std::size_t i, float scale) { return static_cast<float>(steps[i]) / scale; };
    Quat q{f(3, kRotationSteps), f(4, kRotationSteps), f(5, kRotationSteps), f(6, kRotationSteps)};
    // The rounded parts no longer have length 1 exactly, so the rotation is normalised again; all
    // four at zero give the default Quat instead of a division by zero.
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    q = length > 0 ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : Quat{};
    return {{f(0, kPositionSteps), f(1, kPositionSteps), f(2, kPositionSteps)}, q};
}

void writeHeader(const GhostTrack& track, GhostWriter& out) {
    for (const char c : kMagic) {
        out.put(static_cast<std::uint8_t>(c), 1);
    }
    out.put(kGhostFormatVersion, 2);
    out.put(0, 4);  // the length, once known
    out.put(track.physicsVersion, 4);
    out.put(track.levelHash, 8);
    out.put(track.impossible ? 1 : 0, 1);
    out.put(static_cast<std::uint8_t>(track.level), 1);
    out.put(static_cast<std::uint8_t>(track.car), 1);
    out.putFloat(track.finishTime);
    out.putFloat(track.firstTime);
    out.putFloat(track.interval);
    // One byte, so a track may carry at most 255 checkpoint times.
    out.put(track.checkpointTimes.size(), 1);
    out.put(track.poses.size(), 4);
}

// Float bits taken from a file can be infinite or NaN. The interval must also be above zero
// because ghostPoseAt divides by it; a negative checkpoint time is allowed, as it marks one that
// was not passed.
bool finiteTimes(const GhostTrack& track) {
    bool finite = std::isfinite(track.finishTime) && std::isfinite(track.firstTime) &&
                  std::isfinite(track.interval) && track.interval > 0;
    for (const float time : track.checkpointTimes) {
        finite = finite && std::isfinite(time);
    }
    return finite;
}

// The header's fields into `track`; the problem with them, or nothing.
std::optional<std::string> readHeader(GhostReader& in, GhostTrack& track, std::size_t& poses,
                                      std::size_t& checkpoints) {
    track.physicsVersion = static_cast<std::uint32_t>(in.take(4));
    track.levelHash = in.take(8);
    const std::uint64_t set = in.take(1);
    track.impossible = set == 1;
    track.level = static_cast<int>(in.take(1));
    track.car = static_cast<int>(in.take(1));
    track.finishTime = in.takeFloat();
    track.firstTime = in.takeFloat();
    track.interval = in.takeFloat();
    checkpoints = static_cast<std::size_t>(in.take(1));
    poses = static_cast<std::size_t>(in.take(4));
    if (set > 1 || track.level < 1 || track.level > 15 || track.car > 9) {
        return "damaged: its level or car does not exist";
    }
    // Bounds the count before decodeGhost reserves memory for it, and ensures the one pose that
    // ghostPoseAt needs.
    if (poses == 0 || poses > kMostGhostPoses) {
        return "damaged: " + std::to_string(poses) + " poses";
    }
    return std::nullopt;
}

std::optional<std::string> frameProblem(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kMagic.size() ||
        std::string_view(reinterpret_cast<const char*>(bytes.data()), kMagic.size()) != kMagic) {
        return "not a carstunts ghost";
    }
    if (bytes.size() < kHeaderSize + kChecksumSize) {
        return "truncated: " + std::to_string(bytes.size()) + " bytes, too few for a ghost";
    }
    GhostReader in(bytes, kMagic.size());
    const std::uint64_t version = in.take(2);
    // Checked ahead of the length and checksum so that a ghost of another version is reported as
    // such, whatever follows its version number.
    if (version != kGhostFormatVersion) {
        return "ghost format version " + std::to_string(version) + ", this game reads version " +
               std::to_string(kGhostFormatVersion);
    }
    const std::uint64_t length = in.take(4);
    if (length != bytes.size()) {
        return "truncated: " + std::to_string(bytes.size()) + " of its " + std::to_string(length) +
               " bytes";
    }
    const std::size_t body = bytes.size() - kChecksumSize;
    GhostReader sum(bytes, body);
    if (sum.take(4) != crc32(bytes.first(body))) {
        return "damaged: its checksum does not match its contents";
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> encodeGhost(const GhostTrack& track) {
    GhostWriter out;
    writeHeader(track, out);
    for (const float time : track.checkpointTimes) {
        out.putFloat(time);
    }
    // Starting from zero, the first pose goes out as its full values. Differences are taken
    // between rounded steps, so rounding errors do not add up along the track.
    Steps before{0, 0, 0, 0, 0, 0, 0};
    for (const GhostPose& pose : track.poses) {
        const Steps now = quantize(pose, before);
        for (std::size_t i = 0; i < now.size(); ++i) {
            out.putSigned(now[i] - before[i]);
        }
        before = now;
    }
    // The length counts the checksum still to come, and goes into bytes 10 to 13 before crc32
    // runs, because the checksum covers it too.
    const auto length = static_cast<std::uint32_t>(out.out.size() + kChecksumSize);
    for (int i = 0; i < 4; ++i) {
        out.out[kMagic.size() + 2 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(length >> (8 * i));
    }
    out.put(crc32(out.out), 4);
    // A member of a local is not moved on return by itself; std::move saves a copy of the buffer.
    return std::move(out.out);
}

std::optional<GhostTrack> decodeGhost(std::span<const std::uint8_t> bytes, std::string& problem) {
    if (std::optional<std::string> frame = frameProblem(bytes)) {
        problem = *frame;
        return std::nullopt;
    }
    // Cut off before the checksum, so takeSigned and has() treat those four bytes as past the end.
    const std::span<const std::uint8_t> body = bytes.first(bytes.size() - kChecksumSize);
    GhostReader in(body, kMagic.size() + 6);
    GhostTrack track;
    std::size_t poses = 0;
    std::size_t checkpoints = 0;
    if (std::optional<std::string> header = readHeader(in, track, poses, checkpoints)) {
        problem = *header;
        return std::nullopt;
    }
    // takeFloat below checks nothing, so the room for all the times is proved here.
    if (!in.has(4 * checkpoints)) {
        problem = "damaged: its checkpoints do not add up";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < checkpoints; ++i) {
        track.checkpointTimes.push_back(in.takeFloat());
    }
    if (!finiteTimes(track)) {
        problem = "damaged: a time is not a number";
        return std::nullopt;
    }
    track.poses.reserve(poses);
    Steps steps{0, 0, 0, 0, 0, 0, 0};
    for (std::size_t p = 0; p < poses; ++p) {
        for (std::int64_t& value : steps) {
            std::int64_t change = 0;
            // With at most 40000 poses and changes up to 2^40, a sum stays under 2^56 and cannot
            // overflow 64 bits.
            if (!in.takeSigned(change) || change > kLargestChange || change < -kLargestChange) {
                problem = "damaged: its poses do not add up";
                return std::nullopt;
            }
            value += change;
        }
        track.poses.push_back(poseOf(steps));
    }
    if (in.at() != body.size()) {
        problem = "damaged: its poses do not add up";
        return std::nullopt;
    }
    return track;
}

std::string ghostMismatch(const GhostTrack& track, std::uint64_t levelHash,
                          std::uint32_t physicsVersion) {
    if (track.physicsVersion != physicsVersion) {
        return "recorded with physics version " + std::to_string(track.physicsVersion) +
               ", this game's is " + std::to_string(physicsVersion);
    }
    if (track.levelHash != levelHash) {
        // The message takes 79 characters and its end mark, as each hash is always 16 digits.
        char text[96];
        std::snprintf(text, sizeof text,
                      "driven on another version of its level (%016llx, not %016llx)",
                      static_cast<unsigned long long>(track.levelHash),
                      static_cast<unsigned long long>(levelHash));
        return text;
    }
    return "";
}

}  // namespace cs
