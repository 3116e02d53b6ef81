#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/host/ScriptParser.h"

namespace cs {

// The longest script read.
inline constexpr std::size_t kLargestScript = 16 << 20;

// The checked commands of the script in `source`, a file or "-" for standard input; nothing,
// with one line on `err`, when it cannot be read (a folder, a file without read permission, a
// script over kLargestScript bytes) or has a bad line.
std::optional<std::vector<ScriptCommand>> loadScript(const std::string& source, std::ostream& err);

}  // namespace cs
