#pragma once

#include <iosfwd>

#include "app/host/CommandLine.h"

namespace cs {

// `carstunts play --headless`: runs the game at a fixed step, printing its transcript to `out`,
// driven by a scenario script when one is given. The exit code: 0 done, 1 a check failed or
// writes never reached the save, 2 a bad script or command line, or another game has the save.
int runHeadless(const CommandLine& line, std::ostream& out, std::ostream& err);

// `carstunts save show`: every stored key, sorted, "key type value" a line, read without
// writing anything; 1, with one line on `err`, when there is no save or it cannot be read.
int showSave(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace cs
