/*
 * Shows and hides the panels laid over a race and fills the top bar from the save. The class keeps
 * no state of its own beyond the scene references, so what was answered before lives in stored
 * flags: showNextSteps reads them to choose the prompts, and answerPrompt writes them when a
 * button is pressed. The top bar comes and goes with the pause and fail panels.
 */
#include "race/RacePanels.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/Garage.h"
#include "model/LevelProgress.h"
#include "model/ProgressStore.h"
#include "model/RacePrompts.h"
#include "model/Settings.h"
#include "model/Wallet.h"
#include "platform/PlatformAccess.h"
#include "race/RaceRules.h"
#include "services/Review.h"

namespace cs {

namespace {

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// An empty or differently cased address fails it, and openStorePage then does nothing.
bool isHttps(const std::string& address) {
    return address.rfind("https://", 0) == 0;
}

void openStorePage(Engine& engine) {
    const GameConfig* config = gameConfig(engine);
    if (config != nullptr && isHttps(config->gameStorePage)) {
        engine.app().OpenURL(config->gameStorePage);
    }
}

}  // namespace

void RacePanels::btnClickSound(Engine& engine) const {
    if (Settings(engine).soundRounded() != 1 || !soundPlay) {
        return;
    }
    if (auto* source = soundPlay->GetComponent<AudioSource>()) {
        // A muted source would play the click without a sound, so it is unmuted first.
        source->mute = false;
        source->Play();
    }
}

void RacePanels::upperBarEnabler(Engine& engine) const {
    const Wallet wallet(engine);
    setActive(upperBar, true);
    setText(totalScorShow, std::to_string(wallet.score()));
    setText(totalCoinsShow, std::to_string(wallet.coins()));
    setText(StarText, std::to_string(wallet.stars()));
}

void RacePanels::hideUpperBar() const {
    setActive(upperBar, false);
}

void RacePanels::showPause(Engine& engine) const {
    setActive(pausPanel, true);
    upperBarEnabler(engine);
}

void RacePanels::closePause() const {
    hideUpperBar();
    setActive(pausPanel, false);
}

void RacePanels::showFail(Engine& engine) const {
    setActive(failPanel, true);
    upperBarEnabler(engine);
    // The fail panel opens without the revive offer, even if the offer was left showing earlier.
    hideReviveOffer();
}

void RacePanels::closeFail() const {
    setActive(failPanel, false);
    hideUpperBar();
}

void RacePanels::hideReviveOffer() const {
    setActive(RevivePanel, false);
}

void RacePanels::showComplete(float raceSeconds) const {
    setText(timetext, finishTimeText(raceSeconds));
    setActive(completePanel, true);
}

void RacePanels::showNextSteps(Engine& engine, Review* review) const {
    ProgressStore store(engine);
    setActive(hideClaimButton, false);
    setActive(onClaimActiveButtons, true);
    // The level counts from 0, so 1 and 7 below are the second and eighth levels.
    const int level = LevelProgress(store, LevelSet::Gt).selected();
    if (RacePrompts(store).likePanel() == 1 && (level == 1 || level == 7)) {
        setActive(likePanel, true);
    }
    if (RacePrompts(store).rateUs() == 1 && level == 7 && review != nullptr) {
        review->ShowInAppReview();
    }
    // The offer comes back after each claim that meets these terms until "CivicNo" stores 1.
    if (level > 1 && Wallet(store).coins() >= 3500 && Garage(store).civicOffer() == 0) {
        setActive(CivicUnlockPanel, true);
    }
}

void RacePanels::answerPrompt(Engine& engine, std::string_view button) const {
    RacePrompts prompts(engine);
    // Either answer stores 0, which stops showNextSteps from asking again. "LikeYes" leads on to
    // the rate panel and leaves its flag alone; "LikeNo" skips that panel and sets the flag to 1.
    if (button == "LikeYes" || button == "LikeNo") {
        setActive(likePanel, false);
        prompts.setLikePanel(0);
        button == "LikeYes" ? setActive(rateusPanel, true) : prompts.setRateUs(1);
    } else if (button == "Yes" || button == "No") {
        setActive(rateusPanel, false);
        // "Yes" clears the flag before the store page is tried, so it counts as answered even when
        // no page opens. "No" leaves the prompt due.
        prompts.setRateUs(button == "Yes" ? 0 : 1);
        if (button == "Yes") {
            openStorePage(engine);
        }
    } else if (button == "CivicNo") {
        Garage(engine).setCivicOffer(1);
        setActive(CivicUnlockPanel, false);
    }
}

}  // namespace cs
