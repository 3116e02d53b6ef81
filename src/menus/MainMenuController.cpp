// The main menu's start: first-run keys, totals, the chosen car in the showroom, settings.
#include "menus/MainMenuController.h"

#include "garage/CarRoster.h"
#include "garage/GarageView.h"
#include "menus/MenuCommon.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/RaceServices.h"

namespace cs {

namespace {

constexpr float kTutorialCheckDelay = 0.5f;

}  // namespace

void MainMenuController::Awake() {
    engine().global<MainMenuControllerStatics>().instance = this;
    GarageView& view = engine().global<GarageView>();
    view.count = count;
    view.colorPickerList = colorPickerList;
}

void MainMenuController::Start() {
    setActive(MainBg, true);
    engine().audio().setPaused(false);
    engine().time().setTimeScale(1);
    CarPreferenceSet();
    PreferenceSetting();
    showTotals();
    ProgressStore store(engine());
    SpawnShowroomCar(chosenCar(store), false);
    setCount(chosenCar(store));
    Invoke("TutState", kTutorialCheckDelay, [this] { TutState(); });
    if (!store.Contains(keys::Quality)) {
        store.WriteInt(keys::Quality, 1);
    }
    Invoke("UpgradeState", kTutorialCheckDelay, [this] { UpgradeState(); });
    if (!store.Contains(keys::ADD)) {
        store.WriteInt(keys::ADD, 1);
    }
    QualitySetting();
    Sounds();
    UpgradCarPrefrenceSetting();
    if (CarParent) {
        CarParent->transform().setLocalPosition({});
    }
    showMenuBanners(engine());
}

void MainMenuController::CarPreferenceSet() {
    ProgressStore store(engine());
    // Car 10 has an ownership key too, though the strip never offers it.
    for (int car = 1; car <= keys::kCarCount; ++car) {
        const std::string key = keys::indexed(keys::UnlockVehical, car);
        if (!store.Contains(key)) {
            store.WriteInt(key, 0);
        }
    }
}

void MainMenuController::PreferenceSetting() {
    ProgressStore store(engine());
    if (!store.Contains(keys::Sound)) {
        store.WriteFloat(keys::Sound, 1.0f);
    }
    if (!store.Contains(keys::Score)) {
        store.WriteInt(keys::Score, 0);
        store.WriteInt(keys::earn, 0);
        store.WriteInt(keys::TotalStars, 0);
    }
    if (!store.Contains(keys::vehical)) {
        store.WriteInt(keys::vehical, 0);
    }
}

void MainMenuController::showTotals() {
    ProgressStore store(engine());
    const std::string coins = std::to_string(store.ReadInt(keys::earn));
    const std::string score = std::to_string(store.ReadInt(keys::Score));
    const std::string stars = std::to_string(store.ReadInt(keys::TotalStars));
    setText(totalCoins, coins);
    setText(coinsText, coins);
    setText(scoreText, score);
    setText(totalCarSoretext, score);
    setText(StarText, stars);
    setText(totalStarText, stars);
}

void MainMenuController::TotalCoinsTextUpdate() {
    showTotals();
    if (count < 0 || count >= keys::kCarCount) {
        return;
    }
    ProgressStore store(engine());
    for (Stat stat : kStats) {
        const std::vector<Ref<Image>>& bars = propertyBars(stat);
        if (count < static_cast<int>(bars.size()) && bars[static_cast<std::size_t>(count)]) {
            bars[static_cast<std::size_t>(count)]->setFillAmount(
                store.ReadFloat(keys::indexed(statKeys(stat).bar, count)));
        }
    }
}

const std::vector<Ref<Text>>& MainMenuController::rangeTexts(Stat stat) const {
    const std::array<const std::vector<Ref<Text>>*, 4> texts{&speedText, &nitroText, &accelText,
                                                             &steeringText};
    return *texts[static_cast<std::size_t>(stat)];
}

const std::vector<Ref<Text>>& MainMenuController::priceTexts(Stat stat) const {
    const std::array<const std::vector<Ref<Text>>*, 4> texts{&speedCoinsText, &nitroCoinsText,
                                                             &accelCoinsText, &steeringCoinsText};
    return *texts[static_cast<std::size_t>(stat)];
}

const std::vector<Ref<Image>>& MainMenuController::propertyBars(Stat stat) const {
    const std::array<const std::vector<Ref<Image>>*, 4> bars{&speedProperty, &nitroProperty,
                                                             &accelProperty, &strProperty};
    return *bars[static_cast<std::size_t>(stat)];
}

void MainMenuController::Update() {
    if (!instantiatedCar || !CarParent) {
        return;
    }
    Transform& car = instantiatedCar->transform();
    const Vec3 toRest = CarParent->transform().position() - car.position();
    const float distance = toRest.length();
    const float step = speed * engine().time().deltaTime();
    car.setPosition(distance <= step ? car.position() + toRest
                                     : car.position() + toRest * (step / distance));
}

}  // namespace cs
