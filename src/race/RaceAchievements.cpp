/*
 * Turns the stored totals and the chosen levels into achievement unlocks and a leaderboard score.
 * The save is read first, and the game service is called inside the function handed to withGames.
 * The tests stand alone, not in an else chain, so one report can unlock several.
 */
#include "race/RaceAchievements.h"

#include "model/LevelProgress.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"
#include "services/GameServiceCalls.h"

namespace cs {

void reportScoreAchievements(Engine& engine) {
    ProgressStore store(engine);
    const int total = Wallet(store).score();
    const int gt = LevelProgress(store, LevelSet::Gt).selected();
    const int impossible = LevelProgress(store, LevelSet::Impossible).selected();
    withGames(engine, [&](GPGManager& games) {
        // A total of 1200 passes the first two tests and 2000 only the first, as the later ranges
        // have upper ends.
        if (total >= 100)
            games.UnlockAchievment02();
        if (total >= 1000 && total <= 1499)
            games.UnlockAchievment08();
        if (total >= 3000 && total <= 3999)
            games.UnlockAchievment14();
        if (total >= 5000 && total <= 9999)
            games.UnlockAchievment21();
        games.postScore(total);
        // selected() counts from 0, so 4 is the fifth level and 14 the fifteenth.
        if (gt == 4)
            games.UnlockAchievment09();
        if (impossible == 4)
            games.UnlockAchievment10();
        if (gt == 14)
            games.UnlockAchievment22();
        if (impossible == 14)
            games.UnlockAchievment23();
    });
}

void reportStarAchievements(Engine& engine) {
    const int total = Wallet(engine).stars();
    withGames(engine, [total](GPGManager& games) {
        // 15 stars pass this test alone; 80 pass the other three.
        if (total >= 10 && total <= 19)
            games.UnlockAchievment04();
        if (total >= 20)
            games.UnlockAchievment06();
        if (total >= 50)
            games.UnlockAchievment12();
        if (total >= 75)
            games.UnlockAchievment16();
    });
}

}  // namespace cs
