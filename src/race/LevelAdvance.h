#pragma once

#include "model/LevelProgress.h"

namespace cs {

class Engine;

// A level set's progress after a race, and where the race leads next.

// A completed level unlocks the next one when it is the set's highest unlocked, up to 14.
void unlockNextLevel(Engine& engine, LevelSet set);
// The set's selected level moves on by one, in the save and for the level-selection screen.
void advanceSelectedLevel(Engine& engine, LevelSet set);
// "Next", once the level has moved on: the main menu once after the first GT level when the
// player has 500 coins, the main menu after a set's last level, else the set's level list.
void loadAfterNext(Engine& engine, LevelSet set);

}  // namespace cs
