#pragma once

#include <vector>

#include "engine/ColorPicker.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "garage/UpgradeStats.h"
#include "menus/GarageControls.h"

namespace cs {

// The upgrade view of the car on show, over the garage: per car its upgrade panel and paint
// picker. Also the stored range texts, prices and bars it and the garage's car-stat display
// show for every car.
class UpgradeView {
  public:
    explicit UpgradeView(Engine& engine) : engine_(engine) {}

    // Set in the scene.
    std::vector<Ref<GameObject>> upgradePanel;          // by car
    std::vector<Ref<ColorPicker>> colorPickerList;      // by car
    Ref<GameObject> upgradeParent, upgradeParentPanel;  // the view's frame and the panels' parent
    Ref<GameObject> ExitUpgradePanel, ExitUpgradeMain;
    Ref<GameObject> simpleExit;   // the garage's exit, hidden while the view is open
    Ref<GameObject> upgradeHide;  // the car strip, likewise
    Ref<GameObject> upGradedPanel, lowBalancePanel;  // a purchase's notices
    // The upgrade panels' range texts and prices, per car.
    std::vector<Ref<Text>> speedText, speedCoinsText, nitroText, nitroCoinsText;
    std::vector<Ref<Text>> accelText, accelCoinsText, steeringText, steeringCoinsText;
    // The car-stat display's bars, per car.
    std::vector<Ref<Image>> speedProperty, nitroProperty, accelProperty, strProperty;

    void open(int car, const GarageControls& garage);
    // "ExitUpgradePanel" back to the garage; "UpgradeExit" also puts the car-stat display away.
    void exit(int car, bool leaveGarageStats, const GarageControls& garage);

    // Every car's range texts, prices and bars, and the upgrade purchase's bars, from the store.
    void UpgradCarPrefrenceSetting();
    void showStatOffer(Stat stat, int car);
    void UpgradePanel_Text(int car);
    // Car `car`'s bars on the car-stat display.
    void showBars(int car);

  private:
    void close(int car, const GarageControls& garage);
    const std::vector<Ref<Text>>& rangeTexts(Stat stat) const;
    const std::vector<Ref<Text>>& priceTexts(Stat stat) const;
    const std::vector<Ref<Image>>& propertyBars(Stat stat) const;
    int refreshedCars() const;

    Engine& engine_;
};

}  // namespace cs
