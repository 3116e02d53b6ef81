#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace cs {

// Writes `bytes` to a new file beside `path`, flushes it to the disk and renames it over `path`:
// whoever reads `path` finds the old file or the whole new one, never a part. False, with the
// reason in `problem`, when it cannot; `path` is then as it was.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& problem);

// Nothing when a file can be written at `path` (its folder exists and takes files, and `path`
// is no folder), else why not.
std::string cannotWriteAt(const std::filesystem::path& path);

}  // namespace cs
