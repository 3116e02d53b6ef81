#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "garage/UpgradeStats.h"
#include "menus/CarPurchase.h"
#include "menus/GarageStrip.h"
#include "menus/MenuButtons.h"
#include "menus/MenuSettings.h"
#include "menus/MenuTotals.h"
#include "menus/MenuTutorial.h"
#include "menus/UpgradeView.h"

namespace cs {

class MainMenuController;

// The main menu's class-wide value: the running menu, none once it is destroyed.
struct MainMenuControllerStatics {
    Ref<MainMenuController> instance;
};

// Runs scene "Main": the main menu and the garage in the same scene. It writes the first-run
// keys at start and passes each button on to the part it belongs to, in the order the buttons'
// steps go through them. The parts hold the widgets the scene sets, grouped by part.
class MainMenuController : public Behaviour<MainMenuController> {
  public:
    explicit MainMenuController(GameObject& owner);

    static MainMenuController* instance(Engine& engine) {
        return engine.global<MainMenuControllerStatics>().instance.get();
    }

    MenuTotals totals;
    MenuSettings settings;
    MenuButtons buttons;
    MenuTutorial tutorial;
    GarageStrip garage;
    CarPurchase purchase;
    UpgradeView upgrades;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Menu.
    void ButtonClick(const GameObject& button);
    void StateOK();
    void MusicSlider() { settings.MusicSlider(); }
    void SoundSlider() { settings.SoundSlider(); }
    void quality() { settings.quality(); }
    void quality1() { settings.quality1(); }
    void Achievement() { buttons.Achievement(); }
    void LeaderBoard() { buttons.LeaderBoard(); }
    void btnClickSound() { settings.btnClickSound(); }
    // The totals and the car on show's bars, after an upgrade purchase.
    void TotalCoinsTextUpdate();
    void UpgradCarPrefrenceSetting() { upgrades.UpgradCarPrefrenceSetting(); }
    void UpgradePanel_Text() { upgrades.UpgradePanel_Text(garage.count); }
    // Shows or hides the menu's tutorial hint `index` (0 to 8); others are skipped.
    void setTutorialHint(int index, bool shown) { tutorial.setTutorialHint(index, shown); }
    // Shows the stored range text and price of `stat` on car `car`'s upgrade panel.
    void showStatOffer(Stat stat, int car) { upgrades.showStatOffer(stat, car); }

    // Garage.
    void right(int Counter);
    void BuyVehical();
    void UnlockYes();
    void UnlockNo();
    void LockOk();
    void Back();

  private:
    void CarPreferenceSet();
    void PreferenceSetting();
    void play();
    void SceneDelay();
    void openUpgradeView();
    void exitUpgradeView(bool leaveGarageStats);

    Event<>::Connection signinEnded_;
};

}  // namespace cs
