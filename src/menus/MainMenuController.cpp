// The main menu's start (first-run keys, totals, the chosen car on show, settings), its buttons
// and its tutorial hints' OK.
#include "menus/MainMenuController.h"

#include "garage/GarageView.h"
#include "menus/MenuCommon.h"
#include "model/Account.h"
#include "model/Garage.h"
#include "model/Settings.h"
#include "model/Wallet.h"
#include "services/GPGManager.h"

namespace cs {

namespace {

constexpr float kTutorialCheckDelay = 0.5f;
constexpr float kNextHintDelay = 0.05f;

}  // namespace

// The base comes first because engine() is reached through it; the parts are then built in the
// order the header declares them.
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
        // The callback uses this object, so the connection is held in a member and not dropped at
        // the end of Awake().
        signinEnded_ = games->signinEnded.connect([this] { buttons.hideSignin(); });
    }
}

// Order matters here: first-run keys are written before the totals and the chosen car are shown,
// and defaults are stored before the settings are applied.
void MainMenuController::Start() {
    garage.showMenuView();
    if (Account(engine()).signinTaken()) {
        buttons.hideSignin();
    }
    // Audio and game speed are set outright, whatever state they were in before the menu started.
    engine().audio().setPaused(false);
    engine().time().setTimeScale(1);
    CarPreferenceSet();
    PreferenceSetting();
    totals.show();
    garage.showChosenCar();
    Invoke("TutState", kTutorialCheckDelay, [this] { tutorial.TutState(); });
    Settings saved(engine());
    // Only a missing quality is filled in, ahead of the QualitySetting() call below; a saved
    // choice stays.
    if (!saved.hasQuality()) {
        saved.setQuality(firstRunQualityStep(engine()));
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

// Each default is written only where its key is absent, so later starts keep the player's values.
// On a first run the volume becomes 1 and car 0 is chosen.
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

// Dispatches on the scene object's name, so renaming a button there breaks its action. Names not
// matched here go on to the menu's own buttons.
void MainMenuController::ButtonClick(const GameObject& button) {
    const std::string& name = button.name();
    const bool upgradeExit = name == "UpgradeExit";
    if (name == "Play") {
        play();
    } else if (name == "Upgrade") {
        openUpgradeView();
    } else if (upgradeExit || name == "ExitUpgradePanel") {
        // "UpgradeExit" passes true and "ExitUpgradePanel" passes false; only true also tells the
        // tutorial that the view was left.
        exitUpgradeView(upgradeExit);
    } else {
        buttons.press(name, settings.click());
    }
}

void MainMenuController::StateOK() {
    // A true result means another hint may be due, so TutState() runs again 0.05 seconds later.
    if (tutorial.StateOK()) {
        Invoke("TutState", kNextHintDelay, [this] { tutorial.TutState(); });
    }
}

void MainMenuController::TotalCoinsTextUpdate() {
    totals.show();
    // The bars are redrawn for the car on show, since a purchase changes its stats as well as the
    // coins.
    upgrades.showBars(garage.count);
}

}  // namespace cs
