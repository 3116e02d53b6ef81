#pragma once

namespace cs {

class Engine;

// What a completed level reports to the game services, from the stored totals.

// The score milestones and the leaderboard score, then the achievements of the chosen levels.
void reportScoreAchievements(Engine& engine);
// The stars milestones.
void reportStarAchievements(Engine& engine);

}  // namespace cs
