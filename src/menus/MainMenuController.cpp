// The main menu's start (first-run keys, totals, the chosen car on show, settings) and its own
// buttons.
#include "menus/MainMenuController.h"

#include "garage/GarageView.h"
#include "menus/MenuCommon.h"
#include "model/Garage.h"
#include "model/Settings.h"
#include "model/Wallet.h"
#include "services/GPGManager.h"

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
      garage(engine()),
      purchase(engine()),
      upgrades(engine()) {}

void MainMenuController::Awake() {
    engine().global<MainMenuControllerStatics>().instance = this;
    GarageView& view = engine().global<GarageView>();
    view.carOnShow = garage.count;
    view.colorPickerList = upgrades.colorPickerList;
    if (GPGManager* games = GPGManager::Instance(engine())) {
        signinEnded_ = games->signinEnded.connect([this] { buttons.hideSignin(); });
    }
}

void MainMenuController::Start() {
    garage.showMenuView();
    engine().audio().setPaused(false);
    engine().time().setTimeScale(1);
    CarPreferenceSet();
    PreferenceSetting();
    totals.show();
    garage.showChosenCar();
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
    garage.showroom.centre();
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
    Garage chosen(engine());
    if (!chosen.hasChoice()) {
        chosen.choose(0);
    }
}

void MainMenuController::Update() {
    garage.showroom.slideCar();
}

void MainMenuController::ButtonClick(const GameObject& button) {
    const std::string& name = button.name();
    if (name == "Play") {
        play();
    } else if (name == "Upgrade") {
        openUpgradeView();
    } else if (name == "UpgradeExit" || name == "ExitUpgradePanel") {
        exitUpgradeView(name == "UpgradeExit");
    } else {
        buttons.press(name, settings.click());
    }
}

void MainMenuController::StateOK() {
    if (tutorial.StateOK()) {
        Invoke("TutState", kNextHintDelay, [this] { tutorial.TutState(); });
    }
}

void MainMenuController::MusicSlider() {
    settings.MusicSlider();
}

void MainMenuController::SoundSlider() {
    settings.SoundSlider();
}

void MainMenuController::quality() {
    settings.quality();
}

void MainMenuController::quality1() {
    settings.quality1();
}

void MainMenuController::Achievement() {
    buttons.Achievement();
}

void MainMenuController::LeaderBoard() {
    buttons.LeaderBoard();
}

void MainMenuController::btnClickSound() {
    settings.btnClickSound();
}

void MainMenuController::TotalCoinsTextUpdate() {
    totals.show();
    upgrades.showBars(garage.count);
}

void MainMenuController::setTutorialHint(int index, bool shown) {
    tutorial.setTutorialHint(index, shown);
}

}  // namespace cs
