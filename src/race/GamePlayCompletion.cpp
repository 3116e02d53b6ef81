// The race controller after the finish: claim panel, payout, completion step, stars and score.
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/Garage.h"
#include "model/LevelProgress.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "model/RacePrompts.h"
#include "model/Tutorial.h"
#include "model/Wallet.h"
#include "race/GamePlayController.h"
#include "race/RaceRules.h"
#include "services/GameServiceCalls.h"
#include "services/Review.h"

namespace cs {

namespace {

constexpr float kCompleteDelay = 1.0f;

struct StarReveal {
    float at[3];
    int count;
};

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

void GamePlayController::ShowClaimPanel() {
    ProgressStore store(engine());
    setText(timetext, finishTimeText(timer));
    setActive(completePanel, true);
    if (const std::optional<int> band = coinsStarBand(timer)) {
        CoinsStar = *band;
    }
    if (Tutorial(store).at(TutorialStep::ClaimPayout)) {
        setTutorialHint(2, true);
        engine().time().setTimeScale(0.3f);
    }
    setActive(loading, false);
    TotalCoinsAssign(LevelProgress(store, LevelSet::Gt).selected());
    const int coins = programValues(engine()).coins;
    if (!cliamText.empty()) {
        setText(cliamText[0], std::to_string(coins));
    }
    if (cliamText.size() > 1) {
        setText(cliamText[1], std::to_string(addCapped(coins, coins)));
    }
    panelAdverts();
}

void GamePlayController::TotalCoinsAssign(int levelIndex) {
    if (const std::optional<Payout> payout = levelPayout(levelIndex, CoinsStar)) {
        programValues(engine()).coins = payout->coins;
        addder = payout->step;
    }
}

void GamePlayController::HideCliamPanel() {
    Invoke("CompletePanelDelay", kCompleteDelay, [this] { CompletePanelDelay(); });
}

void GamePlayController::Claim2() {
    if (islevelComplete || claimed_) {
        return;
    }
    claimed_ = true;
    int& coins = programValues(engine()).coins;
    coins = addCapped(coins, coins);
    HideCliamPanel();
}

void GamePlayController::CompletePanelDelay() {
    payAndUnlock();
    reportScoreAchievements();
    showNextSteps();
    takeStars();
    reportStarAchievements();
    ProgressStore store(engine());
    TotalScoreAssign(LevelProgress(store, LevelSet::Gt).selected());
    upperBarEnabler();
    if (Tutorial(store).at(TutorialStep::PressNext)) {
        setTutorialHint(3, true);
    }
}

void GamePlayController::payAndUnlock() {
    ProgressStore store(engine());
    LevelProgress progress(store, levelSet());
    const int unlocked = progress.unlocked();
    if (progress.selected() == unlocked && unlocked <= 13) {
        progress.setUnlocked(unlocked + 1);
    }
    setActive(car, false);
    isScoreRound = true;
    isCoinsRound = true;
    engine().log("Total Score= " + std::to_string(score));
    Wallet wallet(store);
    wallet.add(Wallet::Total::Coins, programValues(engine()).coins);
    wallet.add(Wallet::Total::Score, score);
}

void GamePlayController::reportScoreAchievements() {
    ProgressStore store(engine());
    const int total = Wallet(store).score();
    const int gt = LevelProgress(store, LevelSet::Gt).selected();
    const int impossible = LevelProgress(store, LevelSet::Impossible).selected();
    withGames(engine(), [&](GPGManager& games) {
        if (total >= 100)
            games.UnlockAchievment02();
        if (total >= 1000 && total <= 1499)
            games.UnlockAchievment08();
        if (total >= 3000 && total <= 3999)
            games.UnlockAchievment14();
        if (total >= 5000 && total <= 9999)
            games.UnlockAchievment21();
        games.postScore(total);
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

void GamePlayController::showNextSteps() {
    ProgressStore store(engine());
    setActive(hideClaimButton, false);
    setActive(onClaimActiveButtons, true);
    const int level = LevelProgress(store, LevelSet::Gt).selected();
    if (RacePrompts(store).likePanel() == 1 && (level == 1 || level == 7)) {
        setActive(likePanel, true);
    }
    if (RacePrompts(store).rateUs() == 1 && level == 7) {
        if (auto* review = gameObject().GetComponent<Review>()) {
            review->ShowInAppReview();
        }
    }
    if (level > 1 && Wallet(store).coins() >= 3500 && Garage(store).civicOffer() == 0) {
        setActive(CivicUnlockPanel, true);
    }
}

void GamePlayController::takeStars() {
    const int stars = starsForTime(timer);
    const StarReveal reveal = starReveal(stars);
    for (int i = 0; i < reveal.count; ++i) {
        const std::string name = "showStarSprite_" + std::to_string(i + 1);
        Invoke(name, reveal.at[i], [this, i] { showStarSprite(i); });
    }
    ProgressStore store(engine());
    if (stars > 0) {
        star = stars;
        levelStar = stars;
        Wallet(store).add(Wallet::Total::Stars, stars);
    }
    LevelProgress progress(store, levelSet());
    const int number = progress.selected() + 1;
    if (number >= 1 && number <= kLevelCount) {
        progress.setStars(number, levelStar);
    }
    engine().log("Level Stars = " + std::to_string(star));
}

void GamePlayController::reportStarAchievements() {
    const int total = Wallet(engine()).stars();
    withGames(engine(), [total](GPGManager& games) {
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

void GamePlayController::TotalScoreAssign(int levelIndex) {
    if (const std::optional<int> runScore = levelScore(levelIndex, star)) {
        score = *runScore;
        Wallet(engine()).add(Wallet::Total::Score, score);
    }
}

void GamePlayController::showStarSprite(int index) {
    if (auto* source = gameObject().GetComponent<AudioSource>()) {
        source->PlayOneShot(onClaimSound);
    }
    if (index < static_cast<int>(starsprite.size())) {
        setActive(starsprite[static_cast<std::size_t>(index)], true);
    }
}

}  // namespace cs
