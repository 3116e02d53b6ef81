#pragma once

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/ColorPicker.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "garage/CarRoster.h"
#include "garage/UpgradeStats.h"
#include "menus/CarPurchase.h"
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

// Runs scene "Main": the main menu (first-run keys, totals, settings, menu buttons, the menu's
// tutorial steps) and the garage in the same scene (showroom, car strip, purchase, selection
// and the upgrade view of the car on show).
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
    UpgradeView upgrades;
    CarPurchase purchase;

    // Menu view, set in the scene.
    Ref<GameObject> MainBg;

    // Garage, set in the scene.
    std::vector<Ref<GameObject>> vehicalList;  // showroom models, by car
    std::vector<Ref<GameObject>> properties, CarsNames, highlighter;
    Ref<GameObject> CarParent, CarPoint;
    float speed = 6.0f;  // units a second at which a new car slides into the showroom
    std::string CarAppearenceSound = "car-appear";
    std::vector<Ref<Text>> price;  // coins, as decimal text, by car
    Ref<Text> priceText;
    Ref<GameObject> priceLabel;
    std::vector<Ref<Text>> CarStars;  // star labels of cars 2, 4 and 7
    Ref<Text> CarStarText;
    Ref<GameObject> CarStar;
    Ref<GameObject> _lock;
    Ref<Image> nextbtn;
    std::string nextSprite = "next", buySprite = "buy";
    Ref<GameObject> upgradeBtn, CarBg;
    Ref<GameObject> property, disableonUpgrade;
    Ref<GameObject> loading;

    // Garage state.
    Ref<GameObject> instantiatedCar;
    int count = 0;  // the car on show

    void Awake() override;
    void Start() override;
    void Update() override;

    // Menu.
    void ButtonClick(const GameObject& button);
    void StateOK();
    void MusicSlider();
    void SoundSlider();
    void quality();
    void quality1();
    void Achievement();
    void LeaderBoard();
    void btnClickSound();
    void TotalCoinsTextUpdate();
    void UpgradCarPrefrenceSetting();
    void UpgradePanel_Text();
    // Shows or hides the menu's tutorial hint `index` (0 to 8); others are skipped.
    void setTutorialHint(int index, bool shown);
    // Shows the stored range text and price of `stat` on car `car`'s upgrade panel.
    void showStatOffer(Stat stat, int car);

    // Garage.
    void right(int Counter);
    void BuyVehical();
    void UnlockYes();
    void UnlockNo();
    void LockOk();
    void Back();

  private:
    Event<>::Connection signinEnded_;
    // Start.
    void CarPreferenceSet();
    void PreferenceSetting();
    // Garage.
    void setCount(int car);
    void SpawnShowroomCar(int car, bool turnTable);
    void showCarEntries(int car);
    void hideCarEntries();
    void showLockAndPrice();
    void setForwardFace(const std::string& face);
    void play();
    void SceneDelay();
    // Upgrade view.
    GarageControls garageControls() const;
    void openUpgradeView();
    void exitUpgradeView(bool leaveGarageStats);

    Vec3 carScale_{1, 1, 1};
};

}  // namespace cs
