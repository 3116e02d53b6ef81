#pragma once

namespace cs {

// Where one race run stands: its clock, its finish and what it earned. The race controller
// holds it for its parts and for the car, the booster and the hosts, which read and set it.
struct RaceRun {
    float timer = 0.0f;  // race time in seconds of scaled time
    bool istimerRuning = false;
    bool islevelComplete = true;  // until the first finish
    bool isWin = false;           // the car crossed the finish line
    bool isFailed = false;        // the car crashed and has not been revived
    int score = 0;                // the run score, counted on the complete panel
    int star = 0;                 // stars earned, 0 to 3
    int levelStar = 0;            // the stars written to the level's star key
    int CoinsStar = 0;            // the payout's star band, 0 to 3
};

}  // namespace cs
