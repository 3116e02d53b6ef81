// The race controller after the finish: claim panel, payout, completion step, stars and score.
#include "engine/Engine.h"
#include "model/Keys.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "race/GamePlayController.h"
#include "race/RaceRules.h"
#include "race/RaceServices.h"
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

void addToStored(ProgressStore& store, std::string_view key, std::int64_t amount) {
    store.WriteInt(key, addCapped(store.ReadInt(key), amount));
}

}  // namespace

void GamePlayController::ShowClaimPanel() {
    ProgressStore store(engine());
    setText(timetext, finishTimeText(timer));
    setActive(completePanel, true);
    if (const std::optional<int> band = coinsStarBand(timer)) {
        CoinsStar = *band;
    }
    if (store.ReadInt(keys::TutStates) == 8) {
        setTutorialHint(2, true);
        engine().time().setTimeScale(0.3f);
    }
    setActive(loading, false);
    TotalCoinsAssign(store.ReadInt(keys::SelectedLevel));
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
    TotalScoreAssign(store.ReadInt(keys::SelectedLevel));
    upperBarEnabler();
    if (store.ReadInt(keys::TutStates) == 9) {
        setTutorialHint(3, true);
    }
}

void GamePlayController::payAndUnlock() {
    ProgressStore store(engine());
    const std::string_view selectedKey =
        inLevelsScene() ? keys::SelectedLevel : keys::SelectedLevel1;
    const std::string_view unlockKey = inLevelsScene() ? keys::Unlock : keys::Unlock1;
    const int unlocked = store.ReadInt(unlockKey);
    if (store.ReadInt(selectedKey) == unlocked && unlocked <= 13) {
        store.WriteInt(unlockKey, unlocked + 1);
    }
    setActive(car, false);
    isScoreRound = true;
    isCoinsRound = true;
    engine().log("Total Score= " + std::to_string(score));
    addToStored(store, keys::earn, programValues(engine()).coins);
    addToStored(store, keys::Score, score);
}

void GamePlayController::reportScoreAchievements() {
    ProgressStore store(engine());
    const int total = store.ReadInt(keys::Score);
    const int gt = store.ReadInt(keys::SelectedLevel);
    const int impossible = store.ReadInt(keys::SelectedLevel1);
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
    const int level = store.ReadInt(keys::SelectedLevel);
    if (store.ReadInt(keys::LikePanel) == 1 && (level == 1 || level == 7)) {
        setActive(likePanel, true);
    }
    if (store.ReadInt(keys::Rateus) == 1 && level == 7) {
        if (auto* review = gameObject().GetComponent<Review>()) {
            review->ShowInAppReview();
        }
    }
    if (level > 1 && store.ReadInt(keys::earn) >= 3500 && store.ReadInt(keys::CivicUnlock) == 0) {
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
        addToStored(store, keys::TotalStars, stars);
    }
    const int number =
        store.ReadInt(inLevelsScene() ? keys::SelectedLevel : keys::SelectedLevel1) + 1;
    if (number >= 1 && number <= keys::kLevelCount) {
        store.WriteInt(keys::indexed(inLevelsScene() ? keys::LevelStar : keys::LevelIMP, number),
                       levelStar);
    }
    engine().log("Level Stars = " + std::to_string(star));
}

void GamePlayController::reportStarAchievements() {
    const int total = ProgressStore(engine()).ReadInt(keys::TotalStars);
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
        ProgressStore store(engine());
        addToStored(store, keys::Score, score);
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
