/*
 * Builds a level from the library linked to the engine, with one shared path for both sets.
 */
#include "scenes/levels/LevelContent.h"

#include <string>

#include "engine/Engine.h"
#include "scenes/levels/LevelLibrary.h"
#include "scenes/levels/TrackBuilder.h"

namespace cs {

void buildSetLevel(GameObject& root, LevelSet set, int index) {
    const LevelLibrary* levels = linkedLevels(root.engine());
    // LevelLibrary::level does not check its index, so this has to. A missing library gives the
    // same message as a bad index, and nothing is built.
    if (levels == nullptr || index < 0 || index >= kLevelsPerSet) {
        root.engine().log(std::string("levels: no ") + (set == LevelSet::Gt ? "GT" : "impossible") +
                          " track " + std::to_string(index));
        return;
    }
    buildLevel(root, levels->level(set, index));
}

void buildGtLevel(GameObject& root, int index) {
    buildSetLevel(root, LevelSet::Gt, index);
}

void buildImpossibleLevel(GameObject& root, int index) {
    buildSetLevel(root, LevelSet::Impossible, index);
}

}  // namespace cs
