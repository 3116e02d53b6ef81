/*
 * Works out what a finished run earns, puts it in the wallet and counts it up on screen. The
 * pending payout sits in programValues().coins, shared by all the steps: offerClaim sets it,
 * doublePayout may double it, pay adds it to the wallet and countDisplays counts towards it.
 * Doubling therefore has to come before pay, and the value must stay in place until the count
 * ends. The stars come from takeStars, which has to run before TotalScoreAssign because the score
 * depends on them.
 */
#include "race/RacePayout.h"

#include <cstdint>
#include <optional>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/ProgramValues.h"
#include "model/Wallet.h"
#include "race/RaceRules.h"

namespace cs {

namespace {

constexpr int kScoreStep = 10;

void playOneShot(GameObject& owner, const std::string& clip) {
    if (auto* source = owner.GetComponent<AudioSource>()) {
        source->PlayOneShot(clip);
    }
}

}  // namespace

void RacePayout::offerClaim(Engine& engine, RaceRun& run, int levelIndex) {
    // A time without a band leaves the run's CoinsStar as it was.
    if (const std::optional<int> band = coinsStarBand(run.timer)) {
        run.CoinsStar = *band;
    }
    TotalCoinsAssign(engine, run, levelIndex);
    const int coins = programValues(engine).coins;
    if (!cliamText.empty()) {
        setText(cliamText[0], std::to_string(coins));
    }
    if (cliamText.size() > 1) {
        // Doubled the same way as in doublePayout, so the figure offered is the one that would be
        // paid.
        setText(cliamText[1], std::to_string(addCapped(coins, coins)));
    }
}

void RacePayout::TotalCoinsAssign(Engine& engine, const RaceRun& run, int levelIndex) {
    if (const std::optional<Payout> payout = levelPayout(levelIndex, run.CoinsStar)) {
        programValues(engine).coins = payout->coins;
        addder = payout->step;
    }
}

void RacePayout::pay(Engine& engine, const RaceRun& run) {
    // The flags only start the on-screen count; the wallet gets the full sums here, whether or not
    // the count is watched to its end.
    isScoreRound = true;
    isCoinsRound = true;
    engine.log("Total Score= " + std::to_string(run.score));
    Wallet wallet(engine);
    wallet.add(Wallet::Total::Coins, programValues(engine).coins);
    wallet.add(Wallet::Total::Score, run.score);
}

void RacePayout::countDisplays(GameObject& owner, int runScore, const Ref<Text>& totalCoinsShow) {
    if (isScoreRound) {
        countScore(runScore);
    }
    if (isCoinsRound) {
        countCoins(owner, totalCoinsShow);
    }
}

void RacePayout::countScore(int runScore) {
    scoreCounter += kScoreStep;
    // The step is taken before the test, so a run score of 30 shows 10, 20 and 30, and the fourth
    // frame ends the count.
    if (scoreCounter > runScore) {
        isScoreRound = false;
    } else {
        setText(scoreText, std::to_string(scoreCounter));
    }
}

void RacePayout::countCoins(GameObject& owner, const Ref<Text>& totalCoinsShow) {
    const Wallet wallet(owner.engine());
    const int pending = programValues(owner.engine()).coins;
    coinsCounter += addder;
    // A step of 0 (no payout row this run) would count forever.
    if (coinsCounter > pending || addder <= 0) {
        isCoinsRound = false;
        setText(totalCoinsShow, std::to_string(wallet.coins()));
        return;
    }
    playOneShot(owner, scoreCountSound);
    setText(coinsText, std::to_string(coinsCounter));
    // The wallet already holds the payout, so the part not yet counted is taken off again. With
    // 1500 stored, 500 pending and a step of 50, the first frame shows 1050, the tenth 1500, and
    // the eleventh ends the count.
    setText(totalCoinsShow,
            std::to_string(addCapped(wallet.coins(), coinsCounter - std::int64_t{pending})));
}

void RacePayout::showStarSprite(GameObject& owner, int index) const {
    playOneShot(owner, onClaimSound);
    // The sound plays even when there is no star for this index.
    if (index < static_cast<int>(starsprite.size())) {
        setActive(starsprite[static_cast<std::size_t>(index)], true);
    }
}

void doublePayout(Engine& engine) {
    int& coins = programValues(engine).coins;
    // `coins` is a reference into the shared values, so this assignment changes the pending payout
    // itself.
    coins = addCapped(coins, coins);
}

int takeStars(Engine& engine, RaceRun& run, LevelSet set) {
    const int stars = starsForTime(run.timer);
    if (stars > 0) {
        run.star = stars;
        run.levelStar = stars;
        Wallet(engine).add(Wallet::Total::Stars, stars);
    }
    LevelProgress progress(engine, set);
    // selected() counts from 0 and the star keys from 1; a number outside 1 to kLevelCount writes
    // no key.
    const int number = progress.selected() + 1;
    if (number >= 1 && number <= kLevelCount) {
        progress.setStars(number, run.levelStar);
    }
    engine.log("Level Stars = " + std::to_string(run.star));
    return stars;
}

void TotalScoreAssign(Engine& engine, RaceRun& run, int levelIndex) {
    // Without a score for this level, both the run's score and the wallet stay unchanged.
    if (const std::optional<int> runScore = levelScore(levelIndex, run.star)) {
        run.score = *runScore;
        Wallet(engine).add(Wallet::Total::Score, run.score);
    }
}

}  // namespace cs
