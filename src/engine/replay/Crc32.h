#pragma once

#include <cstdint>
#include <span>

namespace cs {

// The CRC-32 of zlib, PNG and Ethernet (reflected polynomial 0xEDB88320).
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

}  // namespace cs
