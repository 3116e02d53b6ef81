// The race controller's run: scene start, the race timer, the finish, a crash, the pause and
// the ways out of the race.
#include "race/GamePlayController.h"

#include "engine/Audio.h"
#include "engine/OptionalRefs.h"
#include "model/ProgramValues.h"
#include "model/Tutorial.h"
#include "race/DriveAdverts.h"
#include "race/RaceRecorder.h"
#include "race/Skyboxes.h"

namespace cs {

namespace {

constexpr float kClaimPanelDelay = 2.0f;
constexpr float kFailPanelDelay = 3.0f;
constexpr float kPauseDelay = 3.0f;

}  // namespace

// Decided by the scene's name alone: a scene with any other name counts as Impossible, so renaming
// "LevelsScene" would switch its level set.
LevelSet GamePlayController::levelSet() const {
    return engine().scenes().activeSceneName() == "LevelsScene" ? LevelSet::Gt
                                                                : LevelSet::Impossible;
}

void GamePlayController::Awake() {
    // A pause or a crash in the scene before may have left the sound paused.
    engine().audio().setPaused(false);
    // Registered ahead of the setup steps, so that code they run can already reach this controller
    // through instance().
    engine().global<GamePlayControllerStatics>().instance = this;
    RewardManager::claimDoubling(engine(), Ref<GamePlayController>(this));
    engine().app().setKeepScreenOn(true);
    setup.showLevel(engine(), levelSet());
    setup.spawnCar(engine());
    writeFirstRunDefaults(engine());
    levelSelectionContainerPos(engine(), levelSet(),
                               LevelProgress(engine(), levelSet()).selected());
    carControl();
    ChangeSkyboxes(engine(), setup.skyboxes);
    istimerRuning = true;
    showStartBanners(engine());
    gameObject().AddComponent<RaceRecorder>();
}

void GamePlayController::carControl() {
    steering.carControl(engine());
}

// The timer runs from Awake until Complete clears istimerRuning and then holds the finishing time.
// Fail does not clear it.
void GamePlayController::Update() {
    if (istimerRuning) {
        timer += engine().time().deltaTime();
    }
    payout.countDisplays(gameObject(), score, panels.totalCoinsShow);
}

// islevelComplete reads the other way round: true means the run can still be completed, false that
// it is finished, which is why finished() negates it. Clearing it first makes a second call return
// early instead of scheduling another claim panel.
void GamePlayController::Complete() {
    if (!islevelComplete) {
        return;
    }
    islevelComplete = false;
    if (bg) {
        if (auto* music = bg->GetComponent<AudioSource>()) {
            music->Stop();
        }
    }
    if (auto* source = gameObject().GetComponent<AudioSource>()) {
        source->PlayOneShot(completesound);
    }
    istimerRuning = false;
    Invoke("ShowClaimPanel", kClaimPanelDelay, [this] { ShowClaimPanel(); });
}

// Only marks the run as failed; the panel, the silence and the stopped time follow three seconds
// later in FailDelay.
void GamePlayController::Fail() {
    isFailed = true;
    Invoke("FailDelay", kFailPanelDelay, [this] { FailDelay(); });
}

void GamePlayController::FailDelay() {
    setActive(loading, false);
    // The run may have been won during the delay after the crash. Then only the loading overlay is
    // taken away, and no failure is entered in reward_.
    if (isWin) {
        return;
    }
    reward_.enterFailing();
    engine().audio().setPaused(true);
    panels.showFail(engine());
    engine().time().setTimeScale(0);
    panelAdverts();
}

// Puts up the overlay but leaves time running; the actual stop comes three seconds later in
// PauseDelay.
void GamePlayController::pause() {
    chooseLoadingPanel(engine(), LoadingPanel::Pause);
    setActive(loading, true);
    Invoke("PauseDelay", kPauseDelay, [this] { PauseDelay(); });
}

void GamePlayController::PauseDelay() {
    setActive(loading, false);
    btnClickSound();
    engine().audio().setPaused(true);
    panels.showPause(engine());
    // Stays at 0 until resume, restart or home sets it back to 1.
    engine().time().setTimeScale(0);
    panelAdverts();
}

void GamePlayController::btnClickSound() {
    panels.btnClickSound(engine());
}

// Full-screen adverts wait until the tutorial is finished; before that the call only hides the
// driving banners.
void GamePlayController::panelAdverts() {
    showPanelAdverts(engine(), Tutorial(engine()).finished());
}

void GamePlayController::resume() {
    chooseLoadingPanel(engine(), LoadingPanel::Menu);
    showResumeBanners(engine());
    btnClickSound();
    engine().audio().setPaused(false);
    engine().time().setTimeScale(1);
    panels.closePause();
}

void GamePlayController::restart() {
    chooseLoadingPanel(engine(), LoadingPanel::Menu);
    // The panel that led here may have stopped time, and Awake restores only the sound, so the
    // scale is put back here.
    engine().time().setTimeScale(1);
    panels.hideUpperBar();
    engine().scenes().ReloadScene();
    engine().audio().setPaused(false);
}

// Reached with sound and time possibly stopped by a pause or a failure, so both are given back on
// the way to the menu.
void GamePlayController::home() {
    chooseLoadingPanel(engine(), LoadingPanel::Menu);
    btnClickSound();
    engine().scenes().LoadScene("Main");
    showHomeAdvert(engine());
    engine().audio().setPaused(false);
    panels.hideUpperBar();
    engine().time().setTimeScale(1);
}

// An index outside the list is ignored, so a scene with only three hints set simply shows none for
// index 3.
void GamePlayController::setTutorialHint(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(tutStates.size())) {
        setActive(tutStates[static_cast<std::size_t>(index)], shown);
    }
}

}  // namespace cs
