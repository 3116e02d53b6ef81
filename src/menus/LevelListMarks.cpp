// What a level list shows of the save: first-run keys, locks and stars.
#include <algorithm>

#include "engine/OptionalRefs.h"
#include "menus/MenuCommon.h"
#include "menus/levelselection.h"
#include "model/LevelProgress.h"
#include "model/ProgressStore.h"

namespace cs {

void levelselection::writeFirstRunKeys() {
    LevelProgress::openFirstRun(ProgressStore(engine()));
}

void levelselection::unloackLevel() {
    lockBeyond(LevelProgress(engine(), LevelSet::Gt).unlocked());
}

void levelselection::unloackLevel1() {
    lockBeyond(LevelProgress(engine(), LevelSet::Impossible).unlocked());
}

// Levels 0 to `unlocked` are open; every later one shows its lock and takes no press.
void levelselection::lockBeyond(int unlocked) {
    const std::size_t count = std::min(levels.size(), locked.size());
    for (std::size_t i = 0; i < count; ++i) {
        const bool isLocked = static_cast<int>(i) > unlocked;
        setActive(locked[i], isLocked);
        if (!levels[i]) {
            continue;
        }
        if (auto* button = levels[i]->GetComponent<Button>()) {
            button->interactable = !isLocked;
        }
    }
}

void levelselection::level_GT() {
    showStars(LevelSet::Gt);
}

void levelselection::level_IMP() {
    showStars(LevelSet::Impossible);
}

// The first s stars of each level light up; the scene keeps the others hidden.
void levelselection::showStars(LevelSet set) {
    const LevelProgress progress(engine(), set);
    for (int number = 1; number <= kLevelCount; ++number) {
        std::vector<Ref<Image>>* images = levelStars(_levelStar, number);
        const int earned = progress.stars(number);
        const std::size_t shown =
            std::min(images->size(), static_cast<std::size_t>(std::max(earned, 0)));
        for (std::size_t i = 0; i < shown; ++i) {
            showWidget((*images)[i], true);
        }
    }
}

}  // namespace cs
