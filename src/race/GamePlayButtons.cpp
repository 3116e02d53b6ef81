// The race controller's button dispatcher, pause flow, steering modes and prompts.
#include "ads/AdCalls.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/Garage.h"
#include "model/LevelProgress.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "model/RacePrompts.h"
#include "model/Settings.h"
#include "model/Tutorial.h"
#include "model/Wallet.h"
#include "platform/PlatformAccess.h"
#include "race/DriveAdverts.h"
#include "race/GamePlayController.h"
#include "race/playercontroller.h"
#include "rewards/RewardManager.h"

namespace cs {

namespace {

constexpr float kPauseDelay = 3.0f;
constexpr int kDoublingReward = 5;

bool isHttps(const std::string& address) {
    return address.rfind("https://", 0) == 0;
}

}  // namespace

void GamePlayController::PanelButtonClick(const GameObject& button) {
    const std::string& name = button.name();
    ProgressStore store(engine());
    if (name == "Paus") {
        chooseLoadingPanel(engine(), LoadingPanel::Pause);
        setActive(loading, true);
        Invoke("PauseDelay", kPauseDelay, [this] { PauseDelay(); });
    } else if (name == "Resume") {
        resume();
    } else if (name == "Restart") {
        restart();
    } else if (name == "Home") {
        home();
    } else if (name == "Claim") {
        claim();
    } else if (name == "Claim*2") {
        claimTwice();
    } else if (name == "Revive") {
        revive();
    } else if (name == "Next") {
        next();
    } else if (name == "LikeYes" || name == "LikeNo") {
        setActive(likePanel, false);
        RacePrompts(store).setLikePanel(0);
        name == "LikeYes" ? setActive(rateusPanel, true) : RacePrompts(store).setRateUs(1);
    } else if (name == "Yes" || name == "No") {
        setActive(rateusPanel, false);
        RacePrompts(store).setRateUs(name == "Yes" ? 0 : 1);
        const GameConfig* config = gameConfig(engine());
        if (name == "Yes" && config != nullptr && isHttps(config->gameStorePage)) {
            engine().app().OpenURL(config->gameStorePage);
        }
    } else if (name == "CivicYes") {
        chooseLoadingPanel(engine(), LoadingPanel::Menu);
        advanceSelectedLevel();
        engine().scenes().LoadScene("Main");
    } else if (name == "CivicNo") {
        Garage(store).setCivicOffer(1);
        setActive(CivicUnlockPanel, false);
    } else if (name == "LRbtn") {
        steering.select(engine(), SteeringMode::Buttons);
    } else if (name == "Tilday") {
        steering.select(engine(), SteeringMode::Tilt);
    } else if (name == "Steering") {
        steering.select(engine(), SteeringMode::Wheel);
    }
}

void GamePlayController::PauseDelay() {
    setActive(loading, false);
    btnClickSound();
    engine().audio().setPaused(true);
    setActive(pausPanel, true);
    upperBarEnabler();
    engine().time().setTimeScale(0);
    panelAdverts();
}

void GamePlayController::btnClickSound() {
    if (Settings(engine()).soundRounded() != 1 || !soundPlay) {
        return;
    }
    if (auto* source = soundPlay->GetComponent<AudioSource>()) {
        source->mute = false;
        source->Play();
    }
}

void GamePlayController::resume() {
    chooseLoadingPanel(engine(), LoadingPanel::Menu);
    showResumeBanners(engine());
    btnClickSound();
    engine().audio().setPaused(false);
    setActive(upperBar, false);
    engine().time().setTimeScale(1);
    setActive(pausPanel, false);
}

void GamePlayController::restart() {
    chooseLoadingPanel(engine(), LoadingPanel::Menu);
    engine().time().setTimeScale(1);
    setActive(upperBar, false);
    engine().scenes().ReloadScene();
    engine().audio().setPaused(false);
}

void GamePlayController::home() {
    chooseLoadingPanel(engine(), LoadingPanel::Menu);
    btnClickSound();
    engine().scenes().LoadScene("Main");
    showHomeAdvert(engine());
    engine().audio().setPaused(false);
    setActive(upperBar, false);
    engine().time().setTimeScale(1);
}

void GamePlayController::claim() {
    if (islevelComplete || claimed_) {
        return;
    }
    claimed_ = true;
    doublingPending_ = false;
    HideCliamPanel();
    ProgressStore store(engine());
    if (Tutorial(store).at(TutorialStep::ClaimPayout)) {
        setTutorialHint(2, false);
        Tutorial(store).enter(TutorialStep::PressNext);
        engine().time().setTimeScale(1);
    }
}

void GamePlayController::claimTwice() {
    engine().time().setTimeScale(1);
    RewardManager::RewardType(engine()) = kDoublingReward;
    withAds(engine(), [](AdManager& ads) { ads.ShowSequence(4); });
    doublingPending_ = !islevelComplete && !claimed_;
}

void GamePlayController::revive() {
    engine().time().setTimeScale(1);
    RewardManager::RewardType(engine()) = kDoublingReward;
    revivePending_ = failing_;
    if (revivePending_) {
        withAds(engine(), [](AdManager& ads) { ads.ShowSequence(4); });
    }
}

bool GamePlayController::grantPendingReward() {
    if (doublingPending_ && !claimed_) {
        doublingPending_ = false;
        Claim2();
        return true;
    }
    if (revivePending_ && failing_) {
        revivePending_ = false;
        failing_ = false;
        setActive(failPanel, false);
        setActive(upperBar, false);
        chooseLoadingPanel(engine(), LoadingPanel::Menu);
        ReviveReward();
        return true;
    }
    return false;
}

void GamePlayController::ReviveReward() {
    engine().audio().setPaused(false);
    setActive(RevivePanel, false);
    if (playercontroller* player = playercontroller::instance(engine())) {
        player->Revive();
    }
}

void GamePlayController::next() {
    chooseLoadingPanel(engine(), LoadingPanel::Menu);
    engine().time().setTimeScale(1);
    ProgressStore store(engine());
    if (Tutorial(store).at(TutorialStep::PressNext)) {
        setTutorialHint(3, true);
        Tutorial(store).enter(TutorialStep::OpenUpgrades);
    }
    setActive(upperBar, false);
    advanceSelectedLevel();
    const bool impossible = !inLevelsScene();
    if (LevelProgress(store, LevelSet::Gt).selected() == 1 && Wallet(store).coins() >= 500 &&
        RacePrompts(store).nextOffer() == 1) {
        RacePrompts(store).setNextOffer(0);
        engine().scenes().LoadScene("Main");
    } else if (LevelProgress(store, LevelSet::Gt).selected() == 15 ||
               LevelProgress(store, LevelSet::Impossible).selected() == 15) {
        // Each set writes the other set's key here, as the game always has.
        LevelProgress(store, impossible ? LevelSet::Gt : LevelSet::Impossible).select(14);
        engine().scenes().LoadScene("Main");
    } else {
        engine().scenes().LoadScene(impossible ? "LevelSelctionImpossibe" : "LevelSelction");
    }
    engine().audio().setPaused(false);
}

void GamePlayController::advanceSelectedLevel() {
    ProgressStore store(engine());
    LevelProgress progress(store, levelSet());
    const int advanced = progress.selected() + 1;
    progress.select(advanced);
    programValues(engine()).selectedLevel = advanced;
}

void GamePlayController::carControl() {
    steering.carControl(engine());
}

}  // namespace cs
