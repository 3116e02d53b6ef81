/*
 * Chooses the level library for a drive: the shipped one as it is, or a copy with one level
 * replaced from a file.
 */
#include "app/host/DriveLevels.h"

#include <ostream>

#include "app/host/LevelFiles.h"
#include "app/host/PlayCommandLine.h"

namespace cs {

std::shared_ptr<const LevelLibrary> levelsToDrive(DriveOptions& options, std::ostream& err) {
    std::shared_ptr<const LevelLibrary> shipped = shippedLevels(err);
    if (!shipped || !options.levelFile) {
        return shipped;
    }
    LevelFile read = readLevelFile(*options.levelFile);
    if (!read.level) {
        err << "drive: " << read.problem << "\n";
        return nullptr;
    }
    // Read before the level is moved into the library below.
    const LevelSet set = read.level->style.set;
    const int slot = levelSlotOf(*options.levelFile);
    // Copied because the shipped library is shared and const.
    auto levels = std::make_shared<LevelLibrary>(*shipped);
    levels->level(set, slot) = std::move(*read.level);
    options.impossible = set == LevelSet::Impossible;
    // Slots count from 0 and `level` from 1, so slot 6 becomes level 7.
    options.level = slot + 1;
    return levels;
}

}  // namespace cs
