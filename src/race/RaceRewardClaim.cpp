/*
 * Tracks what a run's claim and its rewarded video may still pay. Asking marks a reward as pending
 * and granting uses it up; both are tested against the run's state again at the grant, so a
 * doubling asked for before a plain claim pays nothing after it.
 */
#include "race/RaceRewardClaim.h"

namespace cs {

bool RaceRewardClaim::claim(bool finished) {
    if (!finished || claimed_) {
        return false;
    }
    claimed_ = true;
    doublingPending_ = false;
    return true;
}

void RaceRewardClaim::askDoubling(bool finished) {
    doublingPending_ = finished && !claimed_;
}

bool RaceRewardClaim::askRevive() {
    revivePending_ = failing_;
    return revivePending_;
}

bool RaceRewardClaim::pending() const {
    return (doublingPending_ && !claimed_) || (revivePending_ && failing_);
}

RaceRewardClaim::Grant RaceRewardClaim::grant() {
    if (doublingPending_ && !claimed_) {
        doublingPending_ = false;
        return Grant::Doubling;
    }
    if (revivePending_ && failing_) {
        revivePending_ = false;
        failing_ = false;
        return Grant::Revive;
    }
    return Grant::None;
}

}  // namespace cs
