#pragma once

#include <iosfwd>
#include <memory>

#include "app/host/DriveCommandLine.h"
#include "scenes/levels/LevelLibrary.h"

namespace cs {

// The levels a `drive` run races among: the shipped ones, with a `--level-file` level in the
// place of the shipped level its file's name gives (its set's first when the name gives none),
// and `options` pointed at that place. Nothing, with one line on `err`, when a file is missing
// or bad.
std::shared_ptr<const LevelLibrary> levelsToDrive(DriveOptions& options, std::ostream& err);

}  // namespace cs
