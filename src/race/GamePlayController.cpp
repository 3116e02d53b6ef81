#include "race/GamePlayController.h"
#include "model/CarUpgrades.h"
#include "model/Garage.h"
#include "model/LevelProgress.h"
#include "model/RacePrompts.h"
#include "model/Settings.h"
#include "model/Tutorial.h"

#include "ads/AdCalls.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "engine/Physics.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"
#include "race/RaceRules.h"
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

bool GamePlayController::adsEnabled() const {
    return Settings(engine()).adsEnabled();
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
    ChangeSkyboxes();
    istimerRuning = true;
    showStartBanners();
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
    tuneCar(spawned, carIndex);
    if (auto* body = spawned.GetComponent<Rigidbody>()) {
        body->setKinematic(false);
    }
    spawned.SetActive(true);
    setActive(zephCamera, true);
    followWithCamera(spawned);
    if (auto* controller = spawned.GetComponentInChildren<VehicleController>(true)) {
        controller->setEnabled(true);
    }
}

void GamePlayController::followWithCamera(GameObject& spawned) {
    ChaseCamera* chase = zephCamera ? zephCamera->GetComponent<ChaseCamera>() : nullptr;
    if (chase == nullptr) {
        return;
    }
    chase->target = &spawned;
    if (const auto* controller = spawned.GetComponentInChildren<VehicleController>(true)) {
        chase->distance = controller->chaseDistance;
    }
}

void GamePlayController::tuneCar(GameObject& spawned, int carIndex) {
    auto* controller = spawned.GetComponentInChildren<VehicleController>(true);
    if (controller == nullptr) {
        return;
    }
    const CarUpgrades upgrades(engine());
    controller->topSpeed = static_cast<float>(upgrades.tuning(Stat::Speed, carIndex));
    controller->maxSteerAngle = upgrades.steeringAngle(carIndex);
    controller->engineTorque = static_cast<float>(upgrades.tuning(Stat::Accel, carIndex));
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

void GamePlayController::ChangeSkyboxes() {
    if (skyboxes.empty()) {
        return;
    }
    const int count = static_cast<int>(skyboxes.size());
    const int index = engine().random().Range(0, count - 1);
    engine().rendering().skybox = skyboxes[static_cast<std::size_t>(index)];
}

void GamePlayController::showStartBanners() {
    if (!adsEnabled()) {
        return;
    }
    withAds(engine(), [](AdManager& ads) {
        ads.HideBanner02();
        ads.HideAdmobBannerRectangle();
        if (ads.ShowAdsForTimeCheck()) {
            ads.ShowBanner();
        }
    });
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
    if (!adsEnabled()) {
        return;
    }
    const bool tutorialDone = Tutorial(engine()).finished();
    withAds(engine(), [tutorialDone](AdManager& ads) {
        ads.HideBanner();
        ads.HideAdmobBannerRectangle();
        if (tutorialDone) {
            ads.ShowSequence(2);
            if (ads.ShowAdsForTimeCheck()) {
                ads.ShowBanner02();
            }
        }
    });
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
