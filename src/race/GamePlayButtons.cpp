// The race controller's button dispatcher, pause flow, steering modes and prompts.
#include "engine/Engine.h"
#include "model/Keys.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "platform/PlatformAccess.h"
#include "race/GamePlayController.h"
#include "race/RaceServices.h"
#include "race/playercontroller.h"
#include "rewards/RewardManager.h"
#include "vehicle/VehicleController.h"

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
        programValues(engine()).Loading_Index = 2;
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
        store.WriteInt(keys::LikePanel, 0);
        name == "LikeYes" ? setActive(rateusPanel, true) : store.WriteInt(keys::Rateus, 1);
    } else if (name == "Yes" || name == "No") {
        setActive(rateusPanel, false);
        store.WriteInt(keys::Rateus, name == "Yes" ? 0 : 1);
        const GameConfig* config = gameConfig(engine());
        if (name == "Yes" && config != nullptr && isHttps(config->gameStorePage)) {
            engine().app().OpenURL(config->gameStorePage);
        }
    } else if (name == "CivicYes") {
        programValues(engine()).Loading_Index = 0;
        advanceSelectedLevel();
        engine().scenes().LoadScene("Main");
    } else if (name == "CivicNo") {
        store.WriteInt(keys::CivicUnlock, 1);
        setActive(CivicUnlockPanel, false);
    } else if (name == "LRbtn") {
        setSteeringMode(0);
    } else if (name == "Tilday") {
        setSteeringMode(1);
    } else if (name == "Steering") {
        setSteeringMode(3);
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
    if (ProgressStore(engine()).ReadInt(keys::Sound) != 1 || !soundPlay) {
        return;
    }
    if (auto* source = soundPlay->GetComponent<AudioSource>()) {
        source->mute = false;
        source->Play();
    }
}

void GamePlayController::resume() {
    programValues(engine()).Loading_Index = 0;
    if (adsEnabled() && adsTimeCheck(engine())) {
        withAds(engine(), [](AdManager& ads) {
            ads.ShowBanner();
            ads.HideBanner02();
        });
    }
    btnClickSound();
    engine().audio().setPaused(false);
    setActive(upperBar, false);
    engine().time().setTimeScale(1);
    setActive(pausPanel, false);
}

void GamePlayController::restart() {
    programValues(engine()).Loading_Index = 0;
    engine().time().setTimeScale(1);
    setActive(upperBar, false);
    engine().scenes().ReloadScene();
    engine().audio().setPaused(false);
}

void GamePlayController::home() {
    programValues(engine()).Loading_Index = 0;
    btnClickSound();
    engine().scenes().LoadScene("Main");
    if (adsEnabled()) {
        withAds(engine(), [](AdManager& ads) { ads.ShowSequence(3); });
    }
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
    if (store.ReadInt(keys::TutStates) == 8) {
        setTutorialHint(2, false);
        store.WriteInt(keys::TutStates, 9);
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
        programValues(engine()).Loading_Index = 0;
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
    programValues(engine()).Loading_Index = 0;
    engine().time().setTimeScale(1);
    ProgressStore store(engine());
    if (store.ReadInt(keys::TutStates) == 9) {
        setTutorialHint(3, true);
        store.WriteInt(keys::TutStates, 10);
    }
    setActive(upperBar, false);
    advanceSelectedLevel();
    const bool impossible = !inLevelsScene();
    if (store.ReadInt(keys::SelectedLevel) == 1 && store.ReadInt(keys::earn) >= 500 &&
        store.ReadInt(keys::Next) == 1) {
        store.WriteInt(keys::Next, 0);
        engine().scenes().LoadScene("Main");
    } else if (store.ReadInt(keys::SelectedLevel) == 15 ||
               store.ReadInt(keys::SelectedLevel1) == 15) {
        // Each set writes the other set's key here, as the game always has.
        store.WriteInt(impossible ? keys::SelectedLevel : keys::SelectedLevel1, 14);
        engine().scenes().LoadScene("Main");
    } else {
        engine().scenes().LoadScene(impossible ? "LevelSelctionImpossibe" : "LevelSelction");
    }
    engine().audio().setPaused(false);
}

void GamePlayController::advanceSelectedLevel() {
    ProgressStore store(engine());
    const std::string_view key = inLevelsScene() ? keys::SelectedLevel : keys::SelectedLevel1;
    const int advanced = store.ReadInt(key) + 1;
    store.WriteInt(key, advanced);
    programValues(engine()).selectedLevel = advanced;
}

void GamePlayController::applySteering(bool tilt, bool wheel) {
    auto& settings = engine().global<VehicleInputSettings>();
    settings.useAccelerometer = tilt;
    settings.useSteeringWheel = wheel;
}

void GamePlayController::setSteeringMode(int mode) {
    ProgressStore(engine()).WriteInt(keys::CarControl, mode);
    if (mode == 0) {
        setActive(tildaybtn, true);
        setActive(LRbtn, false);
        applySteering(false, false);
    } else if (mode == 1) {
        setActive(tildaybtn, false);
        setActive(steeringbtn, false);
        setActive(LRbtn, true);
        applySteering(true, false);
    } else {
        setActive(tildaybtn, true);
        setActive(steeringbtn, false);
        setActive(LRbtn, false);
        applySteering(false, true);
        engine().audio().setPaused(false);
    }
}

void GamePlayController::carControl() {
    const int stored = ProgressStore(engine()).ReadInt(keys::CarControl);
    if (stored == 0) {
        setActive(tildaybtn, true);
        setActive(LRbtn, false);
        applySteering(false, false);
    } else if (stored == 1 || stored == 2) {
        setActive(tildaybtn, false);
        if (stored == 2) {
            setActive(steeringbtn, false);
        }
        setActive(LRbtn, true);
        applySteering(true, false);
        if (stored == 1) {
            engine().audio().setPaused(false);
        }
    }
}

}  // namespace cs
