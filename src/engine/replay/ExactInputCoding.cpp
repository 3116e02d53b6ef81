/*
 * Packs throttle and steer as raw float bits, with no rounding, so a decoded value matches the
 * encoded one bit for bit. Each channel is written as run lengths with the new values between them
 * and no frame count: the decoder must be given the number of frames and ends a channel once that
 * many are filled. Values have to lie within -1 and 1 to be read back.
 */
#include "engine/replay/ExactInputCoding.h"

#include <bit>
#include <cmath>

#include "engine/replay/BitStream.h"

namespace cs {

namespace {

constexpr int kChannels = 2;
constexpr int kValueBits = 32;

float& channelOf(ExactInputs& inputs, int channel) {
    return channel == 0 ? inputs.throttle : inputs.steer;
}

std::uint32_t bitsOf(const ExactInputs& inputs, int channel) {
    return std::bit_cast<std::uint32_t>(channel == 0 ? inputs.throttle : inputs.steer);
}

// Throttle 0, 0, 0.5 goes out as run code 3, the 32 bits of 0.5, then run code 1 for an empty last
// run.
void encodeChannel(const std::vector<ExactInputs>& frames, int channel, BitWriter& bits) {
    std::uint32_t value = 0;
    std::uint32_t run = 0;
    for (const ExactInputs& frame : frames) {
        const std::uint32_t now = bitsOf(frame, channel);
        // Compared as bits and not as floats: -0.0 after 0.0 counts as a change and so keeps its
        // sign.
        if (now == value) {
            ++run;
            continue;
        }
        bits.gamma(run + 1);
        bits.bits(now, kValueBits);
        value = now;
        run = 0;
    }
    bits.gamma(run + 1);
}

bool decodeChannel(BitReader& bits, int channel, std::vector<ExactInputs>& frames) {
    const std::size_t count = frames.size();
    std::size_t frame = 0;
    float value = 0;
    for (;;) {
        std::uint32_t code = 0;
        if (!bits.gamma(code) || code - 1u > count - frame) {
            return false;
        }
        for (const std::size_t runEnd = frame + (code - 1u); frame < runEnd; ++frame) {
            channelOf(frames[frame], channel) = value;
        }
        if (frame == count) {
            return true;
        }
        std::uint32_t raw = 0;
        if (!bits.bits(raw, kValueBits)) {
            return false;
        }
        value = std::bit_cast<float>(raw);
        // Written so that a NaN, which fails the comparison, is refused along with infinities and
        // larger values.
        if (!(std::fabs(value) <= 1.0f)) {
            return false;
        }
        channelOf(frames[frame++], channel) = value;
    }
}

}  // namespace

std::vector<std::uint8_t> encodeExactInputs(const std::vector<ExactInputs>& frames) {
    std::vector<std::uint8_t> bytes;
    BitWriter bits(bytes);
    for (int channel = 0; channel < kChannels; ++channel) {
        encodeChannel(frames, channel, bits);
    }
    return bytes;
}

bool decodeExactInputs(std::span<const std::uint8_t> bytes, std::size_t frameCount,
                       std::vector<ExactInputs>& frames) {
    // Sized first, as decodeChannel takes its frame count from the vector; after a failure it can
    // hold partly filled frames.
    frames.assign(frameCount, ExactInputs{});
    BitReader bits(bytes);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!decodeChannel(bits, channel, frames)) {
            return false;
        }
    }
    return bits.onlyPaddingLeft();
}

}  // namespace cs
