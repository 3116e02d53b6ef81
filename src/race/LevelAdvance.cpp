/*
 * Moves a level set's saved progress on after a race and picks the next scene. Unlocking has to
 * come before advancing, because it compares the selected level with the highest unlocked one, and
 * `loadAfterNext` reads the selection after it has advanced.
 */
#include "race/LevelAdvance.h"

#include "engine/Engine.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "model/RacePrompts.h"
#include "model/Wallet.h"

namespace cs {

void unlockNextLevel(Engine& engine, LevelSet set) {
    LevelProgress progress(engine, set);
    const int unlocked = progress.unlocked();
    // With 5 unlocked, finishing 5 unlocks 6, while replaying 3 changes nothing; 13 is the last
    // value that still moves up.
    if (progress.selected() == unlocked && unlocked <= 13) {
        progress.setUnlocked(unlocked + 1);
    }
}

void advanceSelectedLevel(Engine& engine, LevelSet set) {
    LevelProgress progress(engine, set);
    const int advanced = progress.selected() + 1;
    progress.select(advanced);
    programValues(engine).selectedLevel = advanced;
}

void loadAfterNext(Engine& engine, LevelSet set) {
    ProgressStore store(engine);
    const bool impossible = set == LevelSet::Impossible;
    if (LevelProgress(store, LevelSet::Gt).selected() == 1 && Wallet(store).coins() >= 500 &&
        RacePrompts(store).nextOffer() == 1) {
        // Clearing the offer keeps this branch from being taken again until something sets it back
        // to 1.
        RacePrompts(store).setNextOffer(0);
        engine.scenes().LoadScene("Main");
    } else if (LevelProgress(store, LevelSet::Gt).selected() == 15 ||
               LevelProgress(store, LevelSet::Impossible).selected() == 15) {
        // Each set writes the other set's key here, as the game always has.
        LevelProgress(store, impossible ? LevelSet::Gt : LevelSet::Impossible).select(14);
        engine.scenes().LoadScene("Main");
    } else {
        engine.scenes().LoadScene(impossible ? "LevelSelctionImpossibe" : "LevelSelction");
    }
}

}  // namespace cs
