#pragma once

#include "model/ProgressStore.h"

namespace cs {

inline constexpr int kLevelCount = 15;  // level index 0 to 14, level number 1 to 15

enum class LevelSet { Gt, Impossible };

// Each level set's progress: the level chosen to race (an index), how far the set is unlocked,
// the stars of every level (by level number) and where its list was scrolled to.
class LevelProgress {
  public:
    LevelProgress(Engine& engine, LevelSet set) : store_(engine), set_(set) {}
    LevelProgress(ProgressStore store, LevelSet set) : store_(store), set_(set) {}

    LevelSet set() const { return set_; }

    int selected() const;
    void select(int index);
    int unlocked() const;
    void setUnlocked(int index);
    int stars(int number) const;
    void setStars(int number, int stars);
    float listPosition() const;
    void setListPosition(float position);

    // Fresh saves: both sets' selections and unlocks, list positions and stars start at 0,
    // each group when the save lacks it.
    static void openFirstRun(ProgressStore store);

  private:
    ProgressStore store_;
    LevelSet set_;
};

}  // namespace cs
