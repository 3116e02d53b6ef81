// The race controller after the finish: the claim panel, the completion step and the rewards
// of a watched video.
#include "engine/OptionalRefs.h"
#include "model/ProgramValues.h"
#include "model/Tutorial.h"
#include "race/GamePlayController.h"
#include "race/LevelAdvance.h"
#include "race/RaceAchievements.h"
#include "race/WatchReplay.h"
#include "race/playercontroller.h"
#include "services/Review.h"

namespace cs {

namespace {

constexpr float kCompleteDelay = 1.0f;

// When each star of a run shows on the complete panel, in seconds after the completion step.
struct StarReveal {
    // Only the first `count` entries are used; the zeros after them are filler.
    float at[3];
    int count;
};

// The delays all count from the same moment, not from star to star: the second of three shows at
// 1.5 s, 1.2 s after the first. A value outside 1 to 3 reveals nothing.
StarReveal starReveal(int stars) {
    switch (stars) {
        case 3:
            return {{0.3f, 1.5f, 2.3f}, 3};
        case 2:
            return {{0.2f, 1.5f, 0.0f}, 2};
        case 1:
            return {{0.3f, 0.0f, 0.0f}, 1};
        default:
            return {{0, 0, 0}, 0};
    }
}

}  // namespace

// Runs by the delay set in Complete, which has already stopped the timer, so the panel shows the
// final time.
void GamePlayController::ShowClaimPanel() {
    panels.showComplete(timer);
    if (Tutorial(engine()).at(TutorialStep::ClaimPayout)) {
        setTutorialHint(2, true);
        // Slow motion while the claim hint is up; claim and claimTwice both set the scale back to
        // 1.
        engine().time().setTimeScale(0.3f);
    }
    setActive(loading, false);
    payout.offerClaim(engine(), run(), LevelProgress(engine(), LevelSet::Gt).selected());
    panelAdverts();
}

// Hides nothing itself: it schedules CompletePanelDelay one second ahead. Its callers, claim and
// Claim2, get here only when reward_ has accepted the claim.
void GamePlayController::HideCliamPanel() {
    Invoke("CompletePanelDelay", kCompleteDelay, [this] { CompletePanelDelay(); });
}

void GamePlayController::Claim2() {
    if (!reward_.claim(finished())) {
        return;
    }
    // Has to come before the completion step, which pays the payout a second later.
    doublePayout(engine());
    HideCliamPanel();
}

// Settles the run in one go: next level, payout, stars, total score. The order matters for the
// achievements: those for score are reported after the payout and those for stars after takeStars,
// so each follows the change it is about.
void GamePlayController::CompletePanelDelay() {
    unlockNextLevel(engine(), levelSet());
    setActive(setup.car, false);
    payout.pay(engine(), run());
    reportScoreAchievements(engine());
    panels.showNextSteps(engine(), gameObject().GetComponent<Review>());
    setActive(panels.watchReplay, finishedRunRecorded(engine()));
    revealStars(takeStars(engine(), run(), levelSet()));
    reportStarAchievements(engine());
    TotalScoreAssign(engine(), run(), LevelProgress(engine(), LevelSet::Gt).selected());
    panels.upperBarEnabler(engine());
    if (Tutorial(engine()).at(TutorialStep::PressNext)) {
        setTutorialHint(3, true);
    }
}

void GamePlayController::revealStars(int stars) {
    const StarReveal reveal = starReveal(stars);
    for (int i = 0; i < reveal.count; ++i) {
        // Each pending call gets a name of its own, counted from 1: i = 0 gives
        // "showStarSprite_1". The lambda copies i, because the loop is long over when the call
        // runs.
        const std::string name = "showStarSprite_" + std::to_string(i + 1);
        Invoke(name, reveal.at[i], [this, i] { payout.showStarSprite(gameObject(), i); });
    }
}

// The state of reward_ decides what is paid. True tells the caller that the reward was used here,
// false that this race had nothing waiting for it.
bool GamePlayController::grantPendingReward() {
    switch (reward_.grant()) {
        case RaceRewardClaim::Grant::Doubling:
            Claim2();
            return true;
        case RaceRewardClaim::Grant::Revive:
            panels.closeFail();
            chooseLoadingPanel(engine(), LoadingPanel::Menu);
            ReviveReward();
            return true;
        case RaceRewardClaim::Grant::None:
            break;
    }
    return false;
}

// Takes back the rest of a failure: the paused sound, the offer and the isFailed mark. The time
// scale is not touched, as revive set it to 1 when it asked for the video.
void GamePlayController::ReviveReward() {
    engine().audio().setPaused(false);
    panels.hideReviveOffer();
    isFailed = false;
    if (playercontroller* player = playercontroller::instance(engine())) {
        player->Revive();
    }
}

}  // namespace cs
