// The main menu's start: first-run keys, totals, the chosen car in the showroom, settings.
#include "menus/MainMenuController.h"
#include "model/CarUpgrades.h"
#include "model/Garage.h"
#include "model/Settings.h"
#include "model/Wallet.h"
#include "services/GPGManager.h"

#include "engine/OptionalRefs.h"
#include "garage/CarRoster.h"
#include "garage/GarageView.h"
#include "menus/MenuCommon.h"

namespace cs {

namespace {

constexpr float kTutorialCheckDelay = 0.5f;
constexpr float kNextHintDelay = 0.05f;

}  // namespace

MainMenuController::MainMenuController(GameObject& owner)
    : Behaviour(owner),
      totals(engine()),
      settings(engine()),
      buttons(engine()),
      tutorial(engine()),
      upgrades(engine()),
      purchase(engine()) {}

void MainMenuController::Awake() {
    engine().global<MainMenuControllerStatics>().instance = this;
    GarageView& view = engine().global<GarageView>();
    view.carOnShow = count;
    view.colorPickerList = upgrades.colorPickerList;
    if (GPGManager* games = GPGManager::Instance(engine())) {
        signinEnded_ = games->signinEnded.connect([this] { buttons.hideSignin(); });
    }
}

void MainMenuController::Start() {
    setActive(MainBg, true);
    engine().audio().setPaused(false);
    engine().time().setTimeScale(1);
    CarPreferenceSet();
    PreferenceSetting();
    totals.show();
    const Garage garage(engine());
    SpawnShowroomCar(garage.chosenCar(), false);
    setCount(garage.chosenCar());
    Invoke("TutState", kTutorialCheckDelay, [this] { tutorial.TutState(); });
    Settings saved(engine());
    if (!saved.hasQuality()) {
        saved.setQuality(1);
    }
    Invoke("UpgradeState", kTutorialCheckDelay, [this] { tutorial.UpgradeState(); });
    if (!saved.hasAdsFlag()) {
        saved.setAdsFlag(1);
    }
    settings.QualitySetting();
    settings.Sounds();
    UpgradCarPrefrenceSetting();
    if (CarParent) {
        CarParent->transform().setLocalPosition({});
    }
    showMenuBanners(engine());
}

void MainMenuController::CarPreferenceSet() {
    // Car 10 has an ownership key too, though the strip never offers it.
    Garage(engine()).openOwnershipFlags(kCarCount);
}

void MainMenuController::PreferenceSetting() {
    Settings saved(engine());
    if (!saved.hasSoundVolume()) {
        saved.setSoundVolume(1.0f);
    }
    Wallet(engine()).openFirstRun();
    Garage garage(engine());
    if (!garage.hasChoice()) {
        garage.choose(0);
    }
}

void MainMenuController::StateOK() {
    if (tutorial.StateOK()) {
        Invoke("TutState", kNextHintDelay, [this] { tutorial.TutState(); });
    }
}

void MainMenuController::setTutorialHint(int index, bool shown) {
    tutorial.setTutorialHint(index, shown);
}

void MainMenuController::TotalCoinsTextUpdate() {
    totals.show();
    upgrades.showBars(count);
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
