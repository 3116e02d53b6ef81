/*
 * Writes and reads whole numbers in codes of varying length, where small numbers take few bits.
 * Writer and reader mirror each other, and the stream does not say which code comes next, so a
 * reader must make the same calls with the same counts and orders.
 */
#include "engine/replay/BitStream.h"

namespace cs {

namespace {

constexpr int kLongestGamma = 31;  // zeros before the highest bit of a 32-bit n

int highestBit(std::uint32_t n) {
    int highest = 0;
    // The bound keeps the shift at 31 or less; shifting 32 bits by 32 is undefined.
    while (highest < kLongestGamma && (n >> (highest + 1)) != 0) {
        ++highest;
    }
    return highest;
}

}  // namespace

int gammaBits(std::uint32_t n) {
    return 2 * highestBit(n) + 1;
}

int golombBits(std::uint32_t n, int k) {
    // For n = 10 and k = 2, 9 >> 2 is 2, so 3 goes out in gamma code (3 bits) plus 2 low bits: 5
    // in all.
    return gammaBits(((n - 1) >> k) + 1) + k;
}

void BitWriter::bit(bool on) {
    // `used_` starts at 8, so the first bit opens a new byte and leaves those already in the
    // buffer alone.
    if (used_ == 8) {
        out_.push_back(0);
        used_ = 0;
    }
    if (on) {
        out_.back() = static_cast<std::uint8_t>(out_.back() | (0x80u >> used_));
    }
    ++used_;
}

void BitWriter::bits(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        bit(((value >> i) & 1u) != 0);
    }
}

void BitWriter::gamma(std::uint32_t n) {
    const int highest = highestBit(n);
    // 5 is written as 00 and then 101.
    bits(0, highest);
    bits(n, highest + 1);
}

void BitWriter::golomb(std::uint32_t n, int k) {
    gamma(((n - 1) >> k) + 1);
    bits(n - 1, k);
}

bool BitReader::bit(bool& on) {
    if (at_ >= bytes_.size() * 8) {
        return false;
    }
    on = (bytes_[at_ / 8] & (0x80u >> (at_ % 8))) != 0;
    ++at_;
    return true;
}

bool BitReader::bits(std::uint32_t& value, int count) {
    value = 0;
    bool on = false;
    for (int i = 0; i < count; ++i) {
        if (!bit(on)) {
            return false;
        }
        value = (value << 1) | (on ? 1u : 0u);
    }
    return true;
}

bool BitReader::gamma(std::uint32_t& n) {
    int zeros = 0;
    bool on = false;
    while (bit(on) && !on) {
        if (++zeros > kLongestGamma) {
            return false;
        }
    }
    if (!on) {
        return false;  // the bytes ended
    }
    std::uint32_t low = 0;
    if (!bits(low, zeros)) {
        return false;
    }
    // The 1 that ended the zeros is the number's highest bit, so only the bits below it were read.
    n = (1u << zeros) | low;
    return true;
}

bool BitReader::golomb(std::uint32_t& n, int k) {
    std::uint32_t high = 0;
    std::uint32_t low = 0;
    if (!gamma(high) || !bits(low, k) || ((high - 1) >> (32 - k - 1)) != 0) {
        return false;
    }
    n = (((high - 1) << k) | low) + 1;
    return n != 0;
}

bool BitReader::onlyPaddingLeft() const {
    for (std::size_t i = at_; i < bytes_.size() * 8; ++i) {
        if ((bytes_[i / 8] & (0x80u >> (i % 8))) != 0) {
            return false;
        }
    }
    // Padding is at most 7 bits; a whole spare byte fails even when it is zero.
    return bytes_.size() * 8 - at_ < 8;
}

}  // namespace cs
