/*
 * Turns recorded controls into a compact bit stream and back, one channel after another in a
 * single stream. Encoding first lists a channel's changes, then picks the cheapest code order for
 * them, then writes them. Decoding walks the same way and ends a channel once its runs have filled
 * the frames, so no count of changes is stored. Both sides must start from value 0 and visit the
 * channels in the same order.
 */
#include "engine/replay/ControlCoding.h"

#include "engine/replay/BitStream.h"

namespace cs {

namespace {

constexpr int kFirstSwitch = 3;   // nitro and reset only flip
constexpr int kLargestOrder = 9;  // a change from full left to full right takes 9 bits

bool isSwitch(int channel) {
    return channel >= kFirstSwitch;
}

// A change other than 0 as a number from 1: 1, -1, 2, -2... as 1, 2, 3, 4...
std::uint32_t changeCode(int change) {
    return change > 0 ? 2u * static_cast<std::uint32_t>(change) - 1u
                      : 2u * static_cast<std::uint32_t>(-change);
}

// Undoes changeCode: 3 gives half 2 and is odd, so +2; 4 also gives half 2 but is even, so -2.
int changeOf(std::uint32_t code) {
    const int half = static_cast<int>((code + 1u) / 2u);
    return (code % 2u) == 1u ? half : -half;
}

// A run of unchanged frames and the change that ends it (a code from changeCode; 0 for a
// switch's flip, and for the last run, which the channel's end ends).
struct Change {
    std::uint32_t run;
    std::uint32_t code;
};

// Channel values 0, 0, 128, 128, 128 become {2, 255} and {2, 0}: the frame that changes belongs to
// the change and is not counted in either run.
std::vector<Change> changesOf(const std::vector<ControlSteps>& frames, int channel) {
    std::vector<Change> changes;
    int value = 0;
    std::uint32_t run = 0;
    for (const ControlSteps& frame : frames) {
        const int now = channelsOf(frame)[static_cast<std::size_t>(channel)];
        if (now == value) {
            ++run;
            continue;
        }
        changes.push_back({run, isSwitch(channel) ? 0u : changeCode(now - value)});
        value = now;
        run = 0;
    }
    // Pushed even when the run is 0, since the decoder leaves its loop only after reading a run
    // that reaches the last frame.
    changes.push_back({run, 0});
    return changes;
}

// The code order that takes the channel's changes in the fewest bits: 0 for a stick's small
// steps, higher for a key's jumps from stop to stop.
int bestOrder(const std::vector<Change>& changes) {
    int best = 0;
    long long fewest = -1;
    for (int k = 0; k <= kLargestOrder; ++k) {
        long long bits = 0;
        for (const Change& change : changes) {
            bits += change.code != 0 ? golombBits(change.code, k) : 0;
        }
        if (fewest < 0 || bits < fewest) {
            fewest = bits;
            best = k;
        }
    }
    return best;
}

void encodeChannel(const std::vector<ControlSteps>& frames, int channel, BitWriter& bits) {
    const std::vector<Change> changes = changesOf(frames, channel);
    const int order = isSwitch(channel) ? 0 : bestOrder(changes);
    if (!isSwitch(channel)) {
        // Gamma codes have no 0, so the order and the runs go out one higher and the decoder takes
        // the 1 off again.
        bits.gamma(static_cast<std::uint32_t>(order) + 1);
    }
    for (const Change& change : changes) {
        bits.gamma(change.run + 1);
        if (change.code != 0) {
            bits.golomb(change.code, order);
        }
    }
}

bool decodeChannel(BitReader& bits, int channel,
                   std::vector<std::array<int, kControlChannels>>& values) {
    const ChannelRange range = kChannelRanges[static_cast<std::size_t>(channel)];
    const std::size_t count = values.size();
    std::size_t frame = 0;
    int value = 0;
    std::uint32_t order = 1;
    if (!isSwitch(channel) && (!bits.gamma(order) || order - 1 > kLargestOrder)) {
        return false;
    }
    for (;;) {
        std::uint32_t code = 0;
        // Compared with the frames still to fill, so that the loop below cannot write past the end
        // of `values`.
        if (!bits.gamma(code) || code - 1u > count - frame) {
            return false;
        }
        const std::size_t runEnd = frame + (code - 1u);
        for (; frame < runEnd; ++frame) {
            values[frame][static_cast<std::size_t>(channel)] = value;
        }
        if (frame == count) {
            return true;
        }
        if (isSwitch(channel)) {
            value = 1 - value;
        } else if (!bits.golomb(code, static_cast<int>(order - 1))) {
            return false;
        } else {
            value += changeOf(code);
        }
        // The change is added to a running value, so a stick at 100 with a change of +29 would
        // reach 129 and is refused.
        if (value < range.lowest || value > range.highest) {
            return false;
        }
        values[frame++][static_cast<std::size_t>(channel)] = value;
    }
}

}  // namespace

std::vector<std::uint8_t> encodeControls(const std::vector<ControlSteps>& frames) {
    std::vector<std::uint8_t> bytes;
    BitWriter bits(bytes);
    for (int channel = 0; channel < kControlChannels; ++channel) {
        encodeChannel(frames, channel, bits);
    }
    return bytes;
}

bool decodeControls(std::span<const std::uint8_t> bytes, std::size_t frameCount,
                    std::vector<ControlSteps>& frames) {
    std::vector<std::array<int, kControlChannels>> values(frameCount);
    BitReader bits(bytes);
    for (int channel = 0; channel < kControlChannels; ++channel) {
        if (!decodeChannel(bits, channel, values)) {
            return false;
        }
    }
    if (!bits.onlyPaddingLeft()) {
        return false;
    }
    // Reached only when all channels have decoded, so a failure leaves the caller's `frames` as
    // they were.
    frames.clear();
    frames.reserve(frameCount);
    for (const auto& channels : values) {
        frames.push_back(stepsOf(channels));
    }
    return true;
}

}  // namespace cs
