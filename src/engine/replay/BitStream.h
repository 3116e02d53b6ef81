#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cs {

// Bits appended to a byte buffer, the first bit in each byte its highest; the last byte is
// padded with zeros.
class BitWriter {
  public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void bit(bool on);
    // The low `count` bits of `value`, the highest first.
    void bits(std::uint32_t value, int count);
    // n >= 1 in Elias gamma code: as many zeros as n has bits after its highest, then n.
    void gamma(std::uint32_t n);
    // n >= 1 in exponential Golomb code of order k: (n - 1) >> k in gamma code (plus one), then
    // the low k bits of n - 1. Order 0 is the gamma code; a higher order suits larger numbers.
    void golomb(std::uint32_t n, int k);

  private:
    std::vector<std::uint8_t>& out_;
    int used_ = 8;  // bits taken in the last byte
};

// Reads what a BitWriter wrote; false once the bytes end or a code is longer than any n.
// The length of those codes in bits.
int gammaBits(std::uint32_t n);
int golombBits(std::uint32_t n, int k);

class BitReader {
  public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool bit(bool& on);
    bool bits(std::uint32_t& value, int count);
    bool gamma(std::uint32_t& n);
    bool golomb(std::uint32_t& n, int k);
    // Whether everything after the read bits is padding.
    bool onlyPaddingLeft() const;

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;  // in bits
};

}  // namespace cs
