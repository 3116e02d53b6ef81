#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cs {

class GameSession;

// One level driven by the autopilot.
struct TourResult {
    std::string set;  // "GT" or "Impossible"
    int level = 0;    // level number 1 to 15
    bool finished = false;
    float raceSeconds = 0;
    int stars = 0;
    int coins = 0;    // the claimed payout
    int balance = 0;  // "earn" after the claim
};

// The headless main job: plays the first run's tutorial up to the first race, then drives every
// level of both sets in order with the autopilot, claiming each finish. The transcript goes to
// the session's echo; `out` gets the summary table. 0 when every level was finished.
int runAutopilotTour(GameSession& session, std::ostream& out, std::ostream& err);

// Boot to the first race as a first run does: the menu's tutorial, car 0, the GT list, level 1.
bool playFirstRun(GameSession& session, std::ostream& err);

// Drives one level of the running session: store the level, load its scene, drive, claim.
TourResult driveLevel(GameSession& session, bool impossible, int levelIndex, std::ostream& err);

// Picks `car` (0 to 9) for the next races, tuned as after `purchases` (0 for stock, up to 4)
// of each of its upgrades, as the garage would have stored them.
void fitCar(GameSession& session, int car, int purchases);

void printTourTable(const std::vector<TourResult>& results, std::ostream& out);

}  // namespace cs
