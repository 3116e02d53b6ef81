#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/host/ScriptParser.h"

namespace cs {

// The checked commands of the script in `source`, a file or "-" for standard input; nothing,
// with one line on `err`, when it cannot be read or has a bad line.
std::optional<std::vector<ScriptCommand>> loadScript(const std::string& source, std::ostream& err);

}  // namespace cs
