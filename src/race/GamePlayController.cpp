#include "race/GamePlayController.h"
#include "model/Garage.h"
#include "model/LevelProgress.h"
#include "model/RacePrompts.h"
#include "model/Settings.h"
#include "model/Tutorial.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "engine/Physics.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"
#include "race/CarSetup.h"
#include "race/DriveAdverts.h"
#include "race/RaceRules.h"
#include "race/Skyboxes.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

constexpr float kClaimPanelDelay = 2.0f;
constexpr float kFailPanelDelay = 3.0f;
constexpr int kScoreStep = 10;

int boundedLevel(int stored) {
    return stored >= 0 && stored < kLevelCount ? stored : 0;
}

}  // namespace

bool GamePlayController::inLevelsScene() const {
    return engine().scenes().activeSceneName() == "LevelsScene";
}

LevelSet GamePlayController::levelSet() const {
    return inLevelsScene() ? LevelSet::Gt : LevelSet::Impossible;
}

void GamePlayController::Awake() {
    engine().audio().setPaused(false);
    engine().global<GamePlayControllerStatics>().instance = this;
    RewardManager::claimDoubling(engine(), Ref<GamePlayController>(this));
    engine().app().setKeepScreenOn(true);
    showLevel();
    spawnCar();
    writeFirstRunDefaults();
    levelSelectionContainerPos(LevelProgress(engine(), levelSet()).selected());
    carControl();
    ChangeSkyboxes(engine(), skyboxes);
    istimerRuning = true;
    showStartBanners(engine());
}

void GamePlayController::showLevel() {
    const int level = boundedLevel(LevelProgress(engine(), levelSet()).selected());
    if (level < static_cast<int>(levels.size())) {
        setActive(levels[static_cast<std::size_t>(level)], true);
    }
    setText(levelNumber, "Level : " + std::to_string(level + 1));
}

void GamePlayController::spawnCar() {
    GameObject* spawn = engine().scenes().find("SpawnPoint");
    int carIndex = Garage(engine()).storedChoice();
    if (carIndex < 0 || carIndex >= static_cast<int>(vehicals.size()) ||
        !vehicals[static_cast<std::size_t>(carIndex)]) {
        carIndex = 0;
    }
    if (spawn == nullptr || vehicals.empty() || !vehicals[static_cast<std::size_t>(carIndex)]) {
        engine().log("race: no spawn point or car template; no car this run");
        return;
    }
    vehical = vehicals[static_cast<std::size_t>(carIndex)];
    GameObject& spawned = engine().Instantiate(*vehical, spawn->transform().position(),
                                               spawn->transform().rotation());
    car = &spawned;
    tuneCar(spawned, storedTuning(engine(), carIndex));
    if (auto* body = spawned.GetComponent<Rigidbody>()) {
        body->setKinematic(false);
    }
    spawned.SetActive(true);
    setActive(zephCamera, true);
    followWithCamera(zephCamera ? zephCamera->GetComponent<ChaseCamera>() : nullptr, spawned);
    if (auto* controller = spawned.GetComponentInChildren<VehicleController>(true)) {
        controller->setEnabled(true);
    }
}

void GamePlayController::writeFirstRunDefaults() {
    ProgressStore store(engine());
    if (!Settings(store).hasSteeringMode()) {
        Settings(store).setSteeringMode(0);
        Garage(store).setCivicOffer(0);
    }
    RacePrompts(store).openFirstRun();
}

void GamePlayController::levelSelectionContainerPos(int levelIndex) {
    const std::optional<float> position = levelListPosition(levelIndex);
    if (!position) {
        return;
    }
    LevelProgress(engine(), levelSet()).setListPosition(*position);
    if (levelIndex >= 1 && levelIndex <= 3) {
        const char* lines[] = {"Container1 = 295", "Container1 = -800", "Container1 = -1557"};
        engine().log(lines[levelIndex - 1]);
    }
}

void GamePlayController::Update() {
    if (istimerRuning) {
        timer += engine().time().deltaTime();
    }
    countDisplays();
}

void GamePlayController::countDisplays() {
    if (isScoreRound) {
        scoreCounter += kScoreStep;
        if (scoreCounter > score) {
            isScoreRound = false;
        } else {
            setText(scoreText, std::to_string(scoreCounter));
        }
    }
    if (!isCoinsRound) {
        return;
    }
    ProgressStore store(engine());
    const int pending = programValues(engine()).coins;
    coinsCounter += addder;
    // A step of 0 (no payout row this run) would count forever.
    if (coinsCounter > pending || addder <= 0) {
        isCoinsRound = false;
        setText(totalCoinsShow, std::to_string(Wallet(store).coins()));
        return;
    }
    if (auto* source = gameObject().GetComponent<AudioSource>()) {
        source->PlayOneShot(scoreCountSound);
    }
    setText(coinsText, std::to_string(coinsCounter));
    setText(totalCoinsShow,
            std::to_string(addCapped(Wallet(store).coins(), coinsCounter - std::int64_t{pending})));
}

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

void GamePlayController::Fail() {
    Invoke("FailDelay", kFailPanelDelay, [this] { FailDelay(); });
}

void GamePlayController::FailDelay() {
    setActive(loading, false);
    if (isWin) {
        return;
    }
    failing_ = true;
    engine().audio().setPaused(true);
    setActive(failPanel, true);
    upperBarEnabler();
    setActive(RevivePanel, false);
    engine().time().setTimeScale(0);
    panelAdverts();
}

void GamePlayController::panelAdverts() {
    showPanelAdverts(engine(), Tutorial(engine()).finished());
}

void GamePlayController::upperBarEnabler() {
    ProgressStore store(engine());
    setActive(upperBar, true);
    setText(totalScorShow, std::to_string(Wallet(store).score()));
    setText(totalCoinsShow, std::to_string(Wallet(store).coins()));
    setText(StarText, std::to_string(Wallet(store).stars()));
}

void GamePlayController::setTutorialHint(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(tutStates.size())) {
        setActive(tutStates[static_cast<std::size_t>(index)], shown);
    }
}

}  // namespace cs
