/*
 * Gives both level sets the same operations by choosing a group of save keys from the set given at
 * construction. Selection and unlocking use level indexes from 0, while stars use level numbers
 * from 1. openFirstRun is static and fills in the starting values of both sets at once.
 */
#include "model/LevelProgress.h"

#include <string_view>

#include "model/Keys.h"

namespace cs {

namespace {

struct SetKeys {
    std::string_view selected;
    std::string_view unlocked;
    std::string_view stars;  // + level number
    std::string_view listPosition;
};

constexpr SetKeys kGtKeys{keys::SelectedLevel, keys::Unlock, keys::LevelStar, keys::ContainerPos};
constexpr SetKeys kImpossibleKeys{keys::SelectedLevel1, keys::Unlock1, keys::LevelIMP,
                                  keys::ContainerPos1};

const SetKeys& keysOf(LevelSet set) {
    // Any set other than Gt gets the impossible set's keys, so a third set would need its own
    // branch here.
    return set == LevelSet::Gt ? kGtKeys : kImpossibleKeys;
}

}  // namespace

int LevelProgress::selected() const {
    return store_.ReadInt(keysOf(set_).selected);
}
void LevelProgress::select(int index) {
    store_.WriteInt(keysOf(set_).selected, index);
}
int LevelProgress::unlocked() const {
    return store_.ReadInt(keysOf(set_).unlocked);
}
void LevelProgress::setUnlocked(int index) {
    store_.WriteInt(keysOf(set_).unlocked, index);
}
int LevelProgress::stars(int number) const {
    // Takes the level number, not the index: the level at index 0 has its stars under "LevelStar1"
    // in the GT set and "LevelIMP1" in the impossible set.
    return store_.ReadInt(keys::indexed(keysOf(set_).stars, number));
}
void LevelProgress::setStars(int number, int stars) {
    store_.WriteInt(keys::indexed(keysOf(set_).stars, number), stars);
}
float LevelProgress::listPosition() const {
    return store_.ReadFloat(keysOf(set_).listPosition);
}
void LevelProgress::setListPosition(float position) {
    store_.WriteFloat(keysOf(set_).listPosition, position);
}

// One GT key stands for each group in both sets: if it is present, the whole group is left as it
// is. The groups are tested separately, so a save that has selections but no list positions gains
// the positions and keeps its selections.
void LevelProgress::openFirstRun(ProgressStore store) {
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
        for (int number = 1; number <= kLevelCount; ++number) {
            store.WriteInt(keys::indexed(keys::LevelStar, number), 0);
            store.WriteInt(keys::indexed(keys::LevelIMP, number), 0);
        }
    }
}

}  // namespace cs
