#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cs {

// 64-bit FNV-1a.
std::uint64_t fnv1a64(std::string_view bytes);

// A printed transcript reduced to 16 hex digits, with every mention of the run's save folder read
// as "SAVE": runs of the same game on different fresh folders hash the same.
std::string transcriptHash(std::string_view transcript, std::string_view saveFolder);

}  // namespace cs
