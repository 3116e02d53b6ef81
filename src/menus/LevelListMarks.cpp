// What a level list shows of the save: first-run keys, locks and stars.
#include <algorithm>

#include "menus/MenuCommon.h"
#include "menus/levelselection.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/RaceServices.h"

namespace cs {

void levelselection::writeFirstRunKeys() {
    ProgressStore store(engine());
    if (!store.Contains(keys::SelectedLevel)) {
        store.WriteInt(keys::Unlock, 0);
        store.WriteInt(keys::SelectedLevel, 0);
        store.WriteInt(keys::Unlock1, 0);
        store.WriteInt(keys::SelectedLevel1, 0);
    }
    if (!store.Contains(keys::ContainerPos)) {
        store.WriteFloat(keys::ContainerPos, 0.0f);
        store.WriteFloat(keys::ContainerPos1, 0.0f);
    }
    if (!store.Contains(keys::indexed(keys::LevelStar, 1))) {
        for (int number = 1; number <= keys::kLevelCount; ++number) {
            store.WriteInt(keys::indexed(keys::LevelStar, number), 0);
            store.WriteInt(keys::indexed(keys::LevelIMP, number), 0);
        }
    }
}

void levelselection::unloackLevel() {
    lockBeyond(ProgressStore(engine()).ReadInt(keys::Unlock));
}

void levelselection::unloackLevel1() {
    lockBeyond(ProgressStore(engine()).ReadInt(keys::Unlock1));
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
    showStars(keys::LevelStar);
}

void levelselection::level_IMP() {
    showStars(keys::LevelIMP);
}

// The first s stars of each level light up; the scene keeps the others hidden.
void levelselection::showStars(std::string_view starStem) {
    ProgressStore store(engine());
    for (int number = 1; number <= keys::kLevelCount; ++number) {
        std::vector<Ref<Image>>* images = levelStars(_levelStar, number);
        const int earned = store.ReadInt(keys::indexed(starStem, number));
        const std::size_t shown =
            std::min(images->size(), static_cast<std::size_t>(std::max(earned, 0)));
        for (std::size_t i = 0; i < shown; ++i) {
            showWidget((*images)[i], true);
        }
    }
}

}  // namespace cs
