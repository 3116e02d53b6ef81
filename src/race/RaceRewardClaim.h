#pragma once

namespace cs {

// The claim of a run and its type-5 reward, which a watched rewarded video pays: the doubling
// of a finished run's payout or the revive of a failing run. A finish is claimed once.
class RaceRewardClaim {
  public:
    enum class Grant { None, Doubling, Revive };

    // A claim of the payout: true for the first one after the finish.
    bool claim(bool finished);
    // "Claim*2": the doubling waits for its video while the finish is not yet claimed.
    void askDoubling(bool finished);
    void enterFailing() { failing_ = true; }
    // "Revive": true when the run is failing, so that a revive waits for its video.
    bool askRevive();

    bool pending() const;
    // What the video pays now, taken from the pending ones: the doubling first.
    Grant grant();

  private:
    bool claimed_ = false;
    bool doublingPending_ = false;
    bool revivePending_ = false;
    bool failing_ = false;
};

}  // namespace cs
