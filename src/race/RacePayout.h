#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "model/LevelProgress.h"
#include "race/RaceRun.h"

namespace cs {

class Engine;

// A finished run's payout on the complete panel: the coins offered for the claim, the stars
// revealed, and the counting displays of the payout and the run score.
class RacePayout {
  public:
    // Set in the scene.
    Ref<Text> coinsText, scoreText;
    std::vector<Ref<Text>> cliamText;         // the payout, then twice the payout
    std::vector<Ref<GameObject>> starsprite;  // the three stars
    std::string onClaimSound = "claim", scoreCountSound = "count";

    // The counting displays, both from 0.
    bool isScoreRound = false;
    bool isCoinsRound = false;
    int scoreCounter = 0;
    int coinsCounter = 0;
    int addder = 0;  // the payout display's step a frame

    // The claim panel: the payout band of the run's time and the payout of `levelIndex`.
    void offerClaim(Engine& engine, RaceRun& run, int levelIndex);
    // The claim: the payout and the run score go into the save, and the displays start.
    void pay(Engine& engine, const RaceRun& run);
    // One frame of the counting displays; `owner` plays the count sound.
    void countDisplays(GameObject& owner, int runScore, const Ref<Text>& totalCoinsShow);
    // Plays the claim sound on `owner` and shows star `index`.
    void showStarSprite(GameObject& owner, int index) const;

  private:
    void TotalCoinsAssign(Engine& engine, const RaceRun& run, int levelIndex);
    void countScore(int runScore);
    void countCoins(GameObject& owner, const Ref<Text>& totalCoinsShow);
};

// "Claim*2" paid: the pending payout doubles.
void doublePayout(Engine& engine);

// The run's stars from its time, added to the stars total and written to the level's star key
// of `set`; returns them.
int takeStars(Engine& engine, RaceRun& run, LevelSet set);

// The run score of `levelIndex` from the run's stars, added to the stored score.
void TotalScoreAssign(Engine& engine, RaceRun& run, int levelIndex);

}  // namespace cs
