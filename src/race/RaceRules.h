#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cs {

// The race's tables and formulas, apart from the scene that uses them.

// Star band of the payout from the race time: 3 for 10 ≤ t < 50, 2 for 50 ≤ t < 90, 1 from 90;
// below 10 s nothing (the band keeps its previous value, 0 in a fresh run).
std::optional<int> coinsStarBand(float raceSeconds);
// Stars the run earns: the same bands, 0 below 10 s.
int starsForTime(float raceSeconds);

struct Payout {
    int coins = 0;  // coins paid for the band
    int step = 0;   // per-frame step of the counting display
};
// Payout of a level index 0..14 for a star band; nothing for another index.
std::optional<Payout> levelPayout(int levelIndex, int starBand);

// Run score of a level index 0..14: 20 × stars × (index + 1); nothing for another index.
std::optional<int> levelScore(int levelIndex, int stars);

// Scroll position of the level list for a level index 0..14; nothing above.
std::optional<float> levelListPosition(int levelIndex);

// "M : SS" of the race time, rounded to whole seconds (see clockText).
std::string finishTimeText(float raceSeconds);

}  // namespace cs
