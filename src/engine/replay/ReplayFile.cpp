/*
 * Writes a replay as one checksummed byte array, reads it back, and gives the controls to play for
 * a frame. There are two layouts, one with only the rounded control steps and one that adds the
 * exact inputs after them; hasExactInputs picks between them when writing, the version number when
 * reading. decodeReplay relies on frameProblem having run first, since ByteReader checks no
 * bounds. The length is filled in after the contents and the checksum comes last, as it covers the
 * length.
 */
#include "engine/replay/ReplayFile.h"

#include <bit>
#include <string_view>

#include "engine/replay/ControlCoding.h"
#include "engine/replay/Crc32.h"
#include "engine/replay/ExactInputCoding.h"

namespace cs {

namespace {

constexpr std::string_view kMagic = "CSREPLAY";
constexpr std::size_t kLengthAt = kMagic.size() + 2;  // after the magic and the version
// The size of all that writeHeader puts out: 51 bytes of single fields and 16 of tuning values. A
// new header field has to move this number too.
constexpr std::size_t kStepsControlsAt = 67;
// Version 2 gives the length of the steps' bytes before them, the exact inputs after them.
constexpr std::size_t kControlsAt = kStepsControlsAt + 4;
constexpr std::size_t kChecksumSize = 4;

// Whole numbers written little-endian.
class ByteWriter {
  public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void put(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

  private:
    std::vector<std::uint8_t>& out_;
};

// Reads them back; the caller has made sure the bytes are there.
class ByteReader {
  public:
    ByteReader(std::span<const std::uint8_t> bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    std::uint64_t take(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value |= static_cast<std::uint64_t>(bytes_[at_++]) << (8 * i);
        }
        return value;
    }
    std::size_t at() const { return at_; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_;
};

// Inputs that do not match the frames one to one are left out of the file, which then takes the
// steps-only layout. writeHeader and encodeReplay must both ask this, so that the version matches
// the bytes.
bool hasExactInputs(const Replay& replay) {
    return !replay.exact.empty() && replay.exact.size() == replay.frames.size();
}

void writeHeader(const Replay& replay, ByteWriter& out) {
    for (const char c : kMagic) {
        out.put(static_cast<std::uint8_t>(c), 1);
    }
    out.put(hasExactInputs(replay) ? kReplayFormatVersion : kStepsReplayFormatVersion, 2);
    out.put(0, 4);  // the length, once known
    out.put(replay.physicsVersion, 4);
    out.put(replay.impossible ? 1 : 0, 1);
    out.put(static_cast<std::uint8_t>(replay.level), 1);
    out.put(static_cast<std::uint8_t>(replay.car), 1);
    for (const int value : replay.tuning) {
        // Negative values go out as two's complement: -1 becomes FF FF FF FF, and readHeader casts
        // it back.
        out.put(static_cast<std::uint32_t>(value), 4);
    }
    out.put(replay.seed, 8);
    const RunResult& result = replay.result;
    out.put(result.finished ? 1 : 0, 1);
    out.put(static_cast<std::uint8_t>(result.stars), 1);
    out.put(static_cast<std::uint32_t>(result.resets), 4);
    out.put(std::bit_cast<std::uint32_t>(result.time), 4);
    out.put(result.endPose, 8);
    out.put(replay.frames.size(), 4);
}

// False for a level set that does not exist.
bool readHeader(ByteReader& in, Replay& replay) {
    replay.physicsVersion = static_cast<std::uint32_t>(in.take(4));
    const std::uint64_t set = in.take(1);
    replay.impossible = set == 1;
    replay.level = static_cast<int>(in.take(1));
    replay.car = static_cast<int>(in.take(1));
    for (int& value : replay.tuning) {
        value = static_cast<int>(static_cast<std::uint32_t>(in.take(4)));
    }
    replay.seed = in.take(8);
    RunResult& result = replay.result;
    result.finished = in.take(1) != 0;
    result.stars = static_cast<int>(in.take(1));
    result.resets = static_cast<int>(static_cast<std::uint32_t>(in.take(4)));
    result.time = std::bit_cast<float>(static_cast<std::uint32_t>(in.take(4)));
    result.endPose = in.take(8);
    return set <= 1;
}

bool hasMagic(std::span<const std::uint8_t> bytes) {
    // Compares only what is there: a file cut inside its first eight bytes, or an empty one,
    // passes here and is then reported as truncated.
    const std::size_t seen = std::min(bytes.size(), kMagic.size());
    for (std::size_t i = 0; i < seen; ++i) {
        if (bytes[i] != static_cast<std::uint8_t>(kMagic[i])) {
            return false;
        }
    }
    return true;
}

// The problem with the file's frame before its contents are read, or nothing.
std::optional<std::string> frameProblem(std::span<const std::uint8_t> bytes) {
    if (!hasMagic(bytes)) {
        return "not a carstunts replay (it does not start with " + std::string(kMagic) + ")";
    }
    if (bytes.size() < kLengthAt + 4) {
        return "truncated: " + std::to_string(bytes.size()) + " bytes, too few for a replay";
    }
    ByteReader in(bytes, kMagic.size());
    const std::uint64_t version = in.take(2);
    if (version != kStepsReplayFormatVersion && version != kReplayFormatVersion) {
        return "replay format version " + std::to_string(version) + ", this game reads versions " +
               std::to_string(kStepsReplayFormatVersion) + " and " +
               std::to_string(kReplayFormatVersion);
    }
    // The shortest file depends on the layout: 67 + 4 = 71 bytes, or 71 + 4 = 75 with exact
    // inputs.
    const std::size_t controlsAt = version == kReplayFormatVersion ? kControlsAt : kStepsControlsAt;
    const std::uint64_t length = in.take(4);
    if (bytes.size() < length || bytes.size() < controlsAt + kChecksumSize) {
        return "truncated: " + std::to_string(bytes.size()) + " of its " + std::to_string(length) +
               " bytes";
    }
    // Past these two tests the file's size equals its stated length and covers the header and
    // checksum, which the unchecked reads in decodeReplay count on.
    if (bytes.size() > length || length < controlsAt + kChecksumSize) {
        return "damaged: its length says " + std::to_string(length) + " bytes, the file has " +
               std::to_string(bytes.size());
    }
    ByteReader tail(bytes, bytes.size() - kChecksumSize);
    if (tail.take(4) != crc32(bytes.first(bytes.size() - kChecksumSize))) {
        return std::string("damaged: its checksum does not match its contents");
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> encodeReplay(const Replay& replay) {
    std::vector<std::uint8_t> bytes;
    ByteWriter out(bytes);
    writeHeader(replay, out);
    const std::vector<std::uint8_t> controls = encodeControls(replay.frames);
    if (hasExactInputs(replay)) {
        // Tells the decoder where the steps end and the exact inputs begin; neither stream carries
        // its own size.
        out.put(controls.size(), 4);
    }
    bytes.insert(bytes.end(), controls.begin(), controls.end());
    if (hasExactInputs(replay)) {
        const std::vector<std::uint8_t> exact = encodeExactInputs(replay.exact);
        bytes.insert(bytes.end(), exact.begin(), exact.end());
    }
    const std::size_t length = bytes.size() + kChecksumSize;
    for (int i = 0; i < 4; ++i) {
        bytes[kLengthAt + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(length >> (8 * i));
    }
    out.put(crc32(bytes), 4);
    return bytes;
}

std::optional<Replay> decodeReplay(std::span<const std::uint8_t> bytes, std::string& problem) {
    if (std::optional<std::string> wrong = frameProblem(bytes)) {
        problem = *wrong;
        return std::nullopt;
    }
    Replay replay;
    ByteReader in(bytes, kLengthAt + 4);
    const bool setExists = readHeader(in, replay);
    if (replay.physicsVersion != kPhysicsVersion) {
        problem = "recorded with physics version " + std::to_string(replay.physicsVersion) +
                  ", this game's is " + std::to_string(kPhysicsVersion) +
                  ": it would not play the same";
        return std::nullopt;
    }
    if (!setExists) {
        problem = "its level set does not exist (the game has gt and imp)";
        return std::nullopt;
    }
    const std::size_t frameCount = static_cast<std::size_t>(in.take(4));
    // The low byte is enough to tell the layouts apart, as frameProblem has let only two versions
    // through.
    const bool exact = bytes[kMagic.size()] == kReplayFormatVersion;
    // The bytes of both streams together, worked out before the take below moves the position. A
    // 200-byte file with exact inputs has 200 - 4 - 71 = 125; if its steps take 80, the exact
    // inputs get 45.
    const std::size_t left = bytes.size() - kChecksumSize - (in.at() + (exact ? 4 : 0));
    const std::size_t stepsSize = exact ? static_cast<std::size_t>(in.take(4)) : left;
    // Both limits are tested before subspan, which must not be asked for more than there is, and
    // before memory is set aside for the frames.
    const bool fits = stepsSize <= left && frameCount <= kMostReplayFrames;
    if (!fits || !decodeControls(bytes.subspan(in.at(), stepsSize), frameCount, replay.frames) ||
        (exact && !decodeExactInputs(bytes.subspan(in.at() + stepsSize, left - stepsSize),
                                     frameCount, replay.exact))) {
        problem = "damaged: its controls do not hold its " + std::to_string(frameCount) + " frames";
        return std::nullopt;
    }
    return replay;
}

// `frame` must be below frames.size(); a replay without exact inputs plays its steps.
DriveControls replayControls(const Replay& replay, std::size_t frame) {
    DriveControls controls = fromSteps(replay.frames[frame]);
    if (frame < replay.exact.size()) {
        const ExactInputs& exact = replay.exact[frame];
        // The exact throttle carries both pedals in one signed number: -0.25 plays as throttle 0
        // and brake 0.25. Nitro and reset still come from the steps.
        controls.throttle = exact.throttle > 0 ? exact.throttle : 0.0f;
        controls.brake = exact.throttle < 0 ? -exact.throttle : 0.0f;
        controls.steer = exact.steer;
    }
    return controls;
}

// All or nothing: one frame off the steps keeps the exact inputs of the whole replay. A throttle
// of 64 steps is 0.5 and matches an exact 0.5, while 0.3 lies between steps 38 and 39. Once
// cleared, encodeReplay uses the shorter layout. `exact` must not be longer than `frames`, as one
// index serves both.
void dropExactInputsOnSteps(Replay& replay) {
    for (std::size_t frame = 0; frame < replay.exact.size(); ++frame) {
        const DriveControls steps = fromSteps(replay.frames[frame]);
        const ExactInputs& exact = replay.exact[frame];
        if (steps.throttle - steps.brake != exact.throttle || steps.steer != exact.steer) {
            return;
        }
    }
    replay.exact.clear();
}

}  // namespace cs
